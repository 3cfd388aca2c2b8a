#include "platform/navigation/AvoidanceSampler.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <xmmintrin.h>

namespace engine {

namespace {

// Pi as the sampling pattern's angles are worked out with.
constexpr float kPi = 3.14159265f;
// Squared closeness under which the agent stands on a wall.
constexpr float kTouch = 0.01f * 0.01f;
// Relative speeds whose square is under this do not hit anything.
constexpr float kStill = 0.0001f;
// A wall's hit test divides by this cross product, and gives up under the library's threshold.
constexpr float kParallel = 1e-6f;

using V = __m128;
V Splat(float x) { return _mm_set1_ps(x); }
// a where mask is set, b elsewhere.
V Select(V mask, V a, V b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }
// The 2D dot product in Detour's order: x by x, plus z by z.
V Dot(V ax, V az, V bx, V bz) { return _mm_add_ps(_mm_mul_ps(ax, bx), _mm_mul_ps(az, bz)); }

double Len2D(double x, double z) { return std::sqrt(x * x + z * z); }

}  // namespace

void AvoidanceSampler::AddCircle(const float* position, float radius, const float* vel, const float* dvel) {
  if (circles_ >= kMaxCircles) return;
  Circle& c = circle_[static_cast<size_t>(circles_++)];
  dtVcopy(c.p, position);
  c.rad = radius;
  dtVcopy(c.vel, vel);
  dtVcopy(c.dvel, dvel);
}

void AvoidanceSampler::AddSegment(const float* p, const float* q) {
  if (segments_ >= kMaxSegments) return;
  Segment& s = segment_[static_cast<size_t>(segments_++)];
  dtVcopy(s.p, p);
  dtVcopy(s.q, q);
}

void AvoidanceSampler::Prepare(const float* pos, float rad, const float* dvel) {
  static const float origin[3] = {0, 0, 0};
  for (int i = 0; i < circles_; ++i) {
    Circle& c = circle_[static_cast<size_t>(i)];
    // The side to pass on: the one the neighbour's wanted velocity, relative to ours, leaves open.
    float dv[3];
    dtVsub(c.dp, c.p, pos);
    dtVnormalize(c.dp);
    dtVsub(dv, c.dvel, dvel);
    if (dtTriArea2D(origin, c.dp, dv) < 0.01f) {
      c.np[0] = -c.dp[2];
      c.np[2] = c.dp[0];
    } else {
      c.np[0] = c.dp[2];
      c.np[2] = -c.dp[0];
    }
    c.np[1] = 0;
    // What the sweep of the agent's disc against this one needs of it.
    dtVsub(c.s, c.p, pos);
    c.reach = rad + c.rad;
    c.c = dtVdot2D(c.s, c.s) - c.reach * c.reach;
    CircleLanes& l = lanes_[static_cast<size_t>(i)];
    for (int k = 0; k < 4; ++k) {
      l.velx[k] = c.vel[0];
      l.velz[k] = c.vel[2];
      l.sx[k] = c.s[0];
      l.sz[k] = c.s[2];
      l.c[k] = c.c;
      l.dpx[k] = c.dp[0];
      l.dpz[k] = c.dp[2];
      l.npx[k] = c.np[0];
      l.npz[k] = c.np[2];
    }
  }
  for (int i = 0; i < segments_; ++i) {
    Segment& s = segment_[static_cast<size_t>(i)];
    // Only a wall whose bounds come within the touching distance needs the exact test.
    const float near = 0.011f;
    float t;
    s.touch = pos[0] > std::min(s.p[0], s.q[0]) - near && pos[0] < std::max(s.p[0], s.q[0]) + near &&
              pos[2] > std::min(s.p[2], s.q[2]) - near && pos[2] < std::max(s.p[2], s.q[2]) + near &&
              dtDistancePtSegSqr2D(pos, s.p, s.q, t) < kTouch;
    dtVsub(s.v, s.q, s.p);
    dtVsub(s.w, pos, s.p);
    s.vw = dtVperp2D(s.v, s.w);
    s.snorm[0] = -s.v[2];
    s.snorm[1] = 0;
    s.snorm[2] = s.v[0];
  }
}

void AvoidanceSampler::Reach(const float* res, double spread) {
  const double speed = Len2D(res[0], res[2]) + spread;  // fastest candidate
  // A wall is hit within a second, at time perp(v, w) / perp(u, v) for a candidate u; perp(u, v)
  // lies within spread·|v| of its value at res. Where it stays short of perp(v, w) (or of the
  // library's threshold, or of the wrong sign), every candidate misses.
  nearSegmentCount_ = 0;
  for (int i = 0; i < segments_; ++i) {
    const Segment& s = segment_[static_cast<size_t>(i)];
    bool far = false;
    if (!s.touch && std::isfinite(s.vw) && std::fabs(s.vw) > 1e-30f) {
      const double across = std::fabs(s.v[0]) + std::fabs(s.v[2]);
      const double centre = static_cast<double>(res[2]) * s.v[0] - static_cast<double>(res[0]) * s.v[2];
      const double width = spread * across + 1e-6 * speed * across + 1e-12;
      const double bar = std::max(0.999 * static_cast<double>(kParallel), std::fabs(s.vw) * (1 - 1e-5));
      far = s.vw > 0 ? centre + width < bar : centre - width > -bar;
    }
    if (!far) nearSegments_[static_cast<size_t>(nearSegmentCount_++)] = i;
  }
}

int AvoidanceSampler::Pattern(const float* dvel, int divs, int rings, float* pat) {
  const int nd = dtClamp(divs, 1, DT_MAX_PATTERN_DIVS);
  const int nr = dtClamp(rings, 1, DT_MAX_PATTERN_RINGS);
  Turn& turn = turns_[static_cast<size_t>(nd)];
  if (!turn.known) {
    const float da = (1.0f / static_cast<float>(nd)) * kPi * 2;
    turn = Turn{true, cosf(da), sinf(da), cosf(da * 0.5f), sinf(da * 0.5f)};
  }
  // The wanted direction, and the same turned by half a step: rings alternate between the two.
  float ddir[6];
  dtVcopy(ddir, dvel);
  const float len = sqrtf(ddir[0] * ddir[0] + ddir[2] * ddir[2]);
  if (len != 0) {
    const float inv = 1.0f / len;
    ddir[0] *= inv;
    ddir[2] *= inv;
  }
  ddir[3] = ddir[0] * turn.ch - ddir[2] * turn.sh;
  ddir[5] = ddir[0] * turn.sh + ddir[2] * turn.ch;
  ddir[4] = ddir[1];
  int npat = 0;
  pat[0] = 0;
  pat[1] = 0;
  ++npat;
  for (int j = 0; j < nr; ++j) {
    const float r = static_cast<float>(nr - j) / static_cast<float>(nr);
    pat[npat * 2 + 0] = ddir[(j % 2) * 3] * r;
    pat[npat * 2 + 1] = ddir[(j % 2) * 3 + 2] * r;
    const float* last1 = pat + npat * 2;
    const float* last2 = last1;
    ++npat;
    // Outwards on both sides at once: one turn clockwise, one anticlockwise.
    for (int i = 1; i < nd - 1; i += 2) {
      pat[npat * 2 + 0] = last1[0] * turn.ca + last1[1] * turn.sa;
      pat[npat * 2 + 1] = -last1[0] * turn.sa + last1[1] * turn.ca;
      pat[npat * 2 + 2] = last2[0] * turn.ca - last2[1] * turn.sa;
      pat[npat * 2 + 3] = last2[0] * turn.sa + last2[1] * turn.ca;
      last1 = pat + npat * 2;
      last2 = last1 + 2;
      npat += 2;
    }
    // An even count ends on the direction straight opposite.
    if ((nd & 1) == 0) {
      pat[npat * 2 + 0] = last2[0] * turn.ca - last2[1] * turn.sa;
      pat[npat * 2 + 1] = last2[0] * turn.sa + last2[1] * turn.ca;
      ++npat;
    }
  }
  return npat;
}

void AvoidanceSampler::ScoreFour(const float* x, const float* z, const float* vel, const float* dvel,
                                 Scores& out) const {
  const V cx = _mm_loadu_ps(x), cz = _mm_loadu_ps(z);
  const V zero = _mm_setzero_ps(), one = Splat(1.0f), two = Splat(2.0f), half = Splat(0.5f);
  // Straying from the wanted and the current velocity.
  const V wx = _mm_sub_ps(Splat(dvel[0]), cx), wz = _mm_sub_ps(Splat(dvel[2]), cz);
  const V ux = _mm_sub_ps(Splat(vel[0]), cx), uz = _mm_sub_ps(Splat(vel[2]), cz);
  const V vpen = _mm_mul_ps(Splat(params_.weightDesVel), _mm_mul_ps(_mm_sqrt_ps(Dot(wx, wz, wx, wz)), Splat(invVmax_)));
  const V vcpen = _mm_mul_ps(Splat(params_.weightCurVel), _mm_mul_ps(_mm_sqrt_ps(Dot(ux, uz, ux, uz)), Splat(invVmax_)));
  // The earliest hit within the horizon: neighbours in the reciprocal sense (each of two agents
  // takes half the dodge), walls at half weight; and the side each neighbour is passed on.
  V tmin = Splat(params_.horizTime);
  V side = zero;
  const V bx = _mm_sub_ps(_mm_mul_ps(cx, two), Splat(vel[0])), bz = _mm_sub_ps(_mm_mul_ps(cz, two), Splat(vel[2]));
  for (int i = 0; i < circles_; ++i) {
    const CircleLanes& c = lanes_[static_cast<size_t>(i)];
    const V vx = _mm_sub_ps(bx, _mm_load_ps(c.velx)), vz = _mm_sub_ps(bz, _mm_load_ps(c.velz));
    const V a = Dot(vx, vz, vx, vz);
    const V b = Dot(vx, vz, _mm_load_ps(c.sx), _mm_load_ps(c.sz));
    const V d = _mm_sub_ps(_mm_mul_ps(b, b), _mm_mul_ps(a, _mm_load_ps(c.c)));
    // Where the paths meet at all (in no lane, often, which spares the root and the division).
    const V moving = _mm_and_ps(_mm_cmpnlt_ps(a, Splat(kStill)), _mm_cmpnlt_ps(d, zero));
    if (_mm_movemask_ps(moving)) {
      const V inv = _mm_div_ps(one, a);
      const V rd = _mm_sqrt_ps(d);
      V htmin = _mm_mul_ps(_mm_sub_ps(b, rd), inv);
      const V htmax = _mm_mul_ps(_mm_add_ps(b, rd), inv);
      // Already overlapping: the sooner out, the better.
      const V overlapping = _mm_and_ps(_mm_cmplt_ps(htmin, zero), _mm_cmpgt_ps(htmax, zero));
      htmin = Select(overlapping, _mm_mul_ps(_mm_xor_ps(htmin, Splat(-0.0f)), half), htmin);
      tmin = Select(_mm_and_ps(moving, _mm_and_ps(_mm_cmpge_ps(htmin, zero), _mm_cmplt_ps(htmin, tmin))), htmin, tmin);
    }
    const V ahead = _mm_add_ps(_mm_mul_ps(Dot(_mm_load_ps(c.dpx), _mm_load_ps(c.dpz), vx, vz), half), half);
    const V across = _mm_mul_ps(Dot(_mm_load_ps(c.npx), _mm_load_ps(c.npz), vx, vz), two);
    V term = Select(_mm_cmplt_ps(ahead, across), ahead, across);
    term = Select(_mm_cmplt_ps(term, zero), zero, Select(_mm_cmpgt_ps(term, one), one, term));
    side = _mm_add_ps(side, term);
  }
  for (int n = 0; n < nearSegmentCount_; ++n) {
    const Segment& s = segment_[static_cast<size_t>(nearSegments_[static_cast<size_t>(n)])];
    V hit, htmin = zero;
    if (s.touch) {
      // Standing on the wall: walking away from it is free, anything else hits at once.
      hit = _mm_cmpnlt_ps(Dot(Splat(s.snorm[0]), Splat(s.snorm[2]), cx, cz), zero);
    } else {
      const V d = _mm_sub_ps(_mm_mul_ps(cz, Splat(s.v[0])), _mm_mul_ps(cx, Splat(s.v[2])));
      const V inv = _mm_div_ps(one, d);
      const V t = _mm_mul_ps(Splat(s.vw), inv);
      const V along = _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(cz, Splat(s.w[0])), _mm_mul_ps(cx, Splat(s.w[2]))), inv);
      hit = _mm_and_ps(_mm_cmpnlt_ps(_mm_andnot_ps(Splat(-0.0f), d), Splat(kParallel)),
                       _mm_and_ps(_mm_and_ps(_mm_cmpnlt_ps(t, zero), _mm_cmpngt_ps(t, one)),
                                  _mm_and_ps(_mm_cmpnlt_ps(along, zero), _mm_cmpngt_ps(along, one))));
      htmin = t;
    }
    htmin = _mm_mul_ps(htmin, two);
    tmin = Select(_mm_and_ps(hit, _mm_cmplt_ps(htmin, tmin)), htmin, tmin);
  }
  if (circles_) side = _mm_div_ps(side, Splat(static_cast<float>(circles_)));
  const V spen = _mm_mul_ps(Splat(params_.weightSide), side);
  const V tpen = _mm_mul_ps(Splat(params_.weightToi),
                            _mm_div_ps(one, _mm_add_ps(Splat(0.1f), _mm_mul_ps(tmin, Splat(invHorizTime_)))));
  _mm_storeu_ps(out.vpen, vpen);
  _mm_storeu_ps(out.vcpen, vcpen);
  _mm_storeu_ps(out.tmin, tmin);
  _mm_storeu_ps(out.penalty, _mm_add_ps(_mm_add_ps(_mm_add_ps(vpen, vcpen), spen), tpen));
}

int AvoidanceSampler::SampleAdaptive(const float* pos, float rad, float vmax, const float* vel, const float* dvel,
                                     float* nvel, const dtObstacleAvoidanceParams& params) {
  Prepare(pos, rad, dvel);
  params_ = params;
  invHorizTime_ = 1.0f / params_.horizTime;
  invVmax_ = vmax > 0 ? 1.0f / vmax : FLT_MAX;
  dtVset(nvel, 0, 0, 0);

  float pat[(DT_MAX_PATTERN_DIVS * DT_MAX_PATTERN_RINGS + 1) * 2];
  const int npat = Pattern(dvel, params_.adaptiveDivs, params_.adaptiveRings, pat);
  double widest = 0;  // the pattern's farthest point from its centre
  for (int i = 0; i < npat; ++i) widest = std::max(widest, Len2D(pat[i * 2], pat[i * 2 + 1]));
  float cr = vmax * (1.0f - params_.velBias);
  float res[3];
  dtVset(res, dvel[0] * params_.velBias, 0, dvel[2] * params_.velBias);
  int ns = 0;
  const float limit = dtSqr(vmax + 0.001f);
  for (int k = 0; k < params_.adaptiveDepth; ++k) {
    // Room for the rounding of the candidates themselves.
    const double spread = static_cast<double>(cr) * widest * (1 + 1e-5) + 1e-5 * Len2D(res[0], res[2]) + 1e-9;
    Reach(res, spread);
    // Every candidate of the step scored in full, four at a time (the last group padded with the
    // centre)...
    for (int i = 0; i < npat; ++i) {
      x_[static_cast<size_t>(i)] = res[0] + pat[i * 2 + 0] * cr;
      z_[static_cast<size_t>(i)] = res[2] + pat[i * 2 + 1] * cr;
    }
    for (int i = npat; i % 4; ++i) {
      x_[static_cast<size_t>(i)] = x_[0];
      z_[static_cast<size_t>(i)] = z_[0];
    }
    for (int i = 0; i < npat; i += 4) {
      const size_t at = static_cast<size_t>(i);
      ScoreFour(&x_[at], &z_[at], vel, dvel, scores_[at / 4]);
    }
    // ... then taken in order against the best so far, as Detour takes them. Detour cuts a
    // candidate short when its straying alone, or its earliest hit, shows that it cannot beat the
    // best, and a candidate cut short never wins; so the cut is worked out only for a candidate
    // whose full score would win.
    float minPenalty = FLT_MAX;
    float bvel[3] = {0, 0, 0};
    for (int i = 0; i < npat; ++i) {
      const float vx = x_[static_cast<size_t>(i)], vz = z_[static_cast<size_t>(i)];
      if (dtSqr(vx) + dtSqr(vz) > limit) continue;
      ++ns;
      const Scores& group = scores_[static_cast<size_t>(i / 4)];
      const int lane = i % 4;
      if (!(group.penalty[lane] < minPenalty)) continue;
      const float minPen = minPenalty - group.vpen[lane] - group.vcpen[lane];
      const float threshold = (params_.weightToi / minPen - 0.1f) * params_.horizTime;
      if (threshold - params_.horizTime > -FLT_EPSILON || group.tmin[lane] < threshold) continue;
      minPenalty = group.penalty[lane];
      dtVset(bvel, vx, 0, vz);
    }
    dtVcopy(res, bvel);
    cr *= 0.5f;
  }
  dtVcopy(nvel, res);
  return ns;
}

}  // namespace engine
