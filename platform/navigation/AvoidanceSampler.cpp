#include "platform/navigation/AvoidanceSampler.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {

// Pi as the sampling pattern's angles are worked out with.
constexpr float kPi = 3.14159265f;
// Squared closeness under which the agent stands on a wall.
constexpr float kTouch = 0.01f * 0.01f;
// Relative speeds whose square is under this do not hit anything.
constexpr float kStill = 0.0001f;
// Reach tests leave an obstacle out only when no candidate can come near it with room to spare:
// the horizon a hundredth longer, a millimetre and a thousandth of the distance further, so that
// the rounding of the scores themselves (worst where a path only grazes a disc) never turns a
// miss into a hit.
constexpr double kLongerHorizon = 1.01;
constexpr double kSpareMetres = 1e-3, kSpareShare = 1e-3;
// A wall's hit test divides by this cross product, and gives up under the library's threshold.
constexpr float kParallel = 1e-6f;

double Len2D(double x, double z) { return std::sqrt(x * x + z * z); }

// Distance from (px, pz) to the segment from the origin to (ex, ez).
double DistanceToRay(double px, double pz, double ex, double ez) {
  const double ee = ex * ex + ez * ez;
  const double t = ee > 0 ? std::clamp((px * ex + pz * ez) / ee, 0.0, 1.0) : 0.0;
  return Len2D(px - t * ex, pz - t * ez);
}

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
  }
  for (int i = 0; i < segments_; ++i) {
    Segment& s = segment_[static_cast<size_t>(i)];
    float t;
    s.touch = dtDistancePtSegSqr2D(pos, s.p, s.q, t) < kTouch;
    dtVsub(s.v, s.q, s.p);
    dtVsub(s.w, pos, s.p);
    s.vw = dtVperp2D(s.v, s.w);
    s.snorm[0] = -s.v[2];
    s.snorm[1] = 0;
    s.snorm[2] = s.v[0];
  }
}

void AvoidanceSampler::Reach(const float* vel, const float* res, double spread) {
  // Candidates lie within spread of res; a candidate u meets a neighbour at relative velocity
  // 2u − vel − its velocity, which lies within twice the spread of the centre's.
  const double speed = Len2D(res[0], res[2]) + spread;  // fastest candidate
  const double horizon = static_cast<double>(params_.horizTime) * kLongerHorizon;
  nearCircleCount_ = 0;
  for (int i = 0; i < circles_; ++i) {
    const Circle& c = circle_[static_cast<size_t>(i)];
    const double cx = 2.0 * res[0] - vel[0] - c.vel[0], cz = 2.0 * res[2] - vel[2] - c.vel[2];
    const double rounding = 1e-5 * (2 * speed + Len2D(vel[0], vel[2]) + Len2D(c.vel[0], c.vel[2]));
    const double sweep = horizon * (2 * spread + rounding);
    const double gap = DistanceToRay(c.s[0], c.s[2], cx * horizon, cz * horizon);
    const double spare = kSpareMetres + kSpareShare * Len2D(c.s[0], c.s[2]);
    // Far when no candidate's relative path comes within the two radii before the horizon (or
    // the numbers are not finite: then the full test decides).
    if (!(gap > c.reach + sweep + spare)) nearCircles_[static_cast<size_t>(nearCircleCount_++)] = i;
  }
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

float AvoidanceSampler::Score(const float* vcand, const float* vel, const float* dvel, float minPenalty) const {
  // Straying from the wanted and the current velocity.
  const float vpen = params_.weightDesVel * (dtVdist2D(vcand, dvel) * invVmax_);
  const float vcpen = params_.weightCurVel * (dtVdist2D(vcand, vel) * invVmax_);
  // The hit time under which the candidate cannot beat minPenalty, whatever its side term.
  const float minPen = minPenalty - vpen - vcpen;
  const float threshold = (params_.weightToi / minPen - 0.1f) * params_.horizTime;
  if (threshold - params_.horizTime > -FLT_EPSILON) return minPenalty;

  // The earliest hit within the horizon: neighbours in the reciprocal sense (each of two agents
  // takes half the dodge), walls at half weight.
  float tmin = params_.horizTime;
  const float base[3] = {vcand[0] * 2 - vel[0], 0, vcand[2] * 2 - vel[2]};
  for (int n = 0; n < nearCircleCount_; ++n) {
    const Circle& c = circle_[static_cast<size_t>(nearCircles_[static_cast<size_t>(n)])];
    const float vab[3] = {base[0] - c.vel[0], 0, base[2] - c.vel[2]};
    float a = dtVdot2D(vab, vab);
    if (a < kStill) continue;
    const float b = dtVdot2D(vab, c.s);
    const float d = b * b - a * c.c;
    if (d < 0.0f) continue;
    a = 1.0f / a;
    const float rd = sqrtf(d);
    float htmin = (b - rd) * a;
    const float htmax = (b + rd) * a;
    // Already overlapping: the sooner out, the better.
    if (htmin < 0.0f && htmax > 0.0f) htmin = -htmin * 0.5f;
    if (htmin >= 0.0f && htmin < tmin) tmin = htmin;
  }
  for (int n = 0; n < nearSegmentCount_; ++n) {
    const Segment& s = segment_[static_cast<size_t>(nearSegments_[static_cast<size_t>(n)])];
    float htmin = 0;
    if (s.touch) {
      // Standing on the wall: walking away from it is free, anything else hits at once.
      if (dtVdot2D(s.snorm, vcand) < 0.0f) continue;
    } else {
      float d = dtVperp2D(vcand, s.v);
      if (std::fabs(d) < kParallel) continue;
      d = 1.0f / d;
      htmin = s.vw * d;
      if (htmin < 0 || htmin > 1) continue;
      const float along = dtVperp2D(vcand, s.w) * d;
      if (along < 0 || along > 1) continue;
    }
    htmin *= 2.0f;
    if (htmin < tmin) tmin = htmin;
  }
  if (tmin < threshold) return minPenalty;

  // Passing each neighbour on its open side, averaged over the neighbours.
  float side = 0;
  for (int i = 0; i < circles_; ++i) {
    const Circle& c = circle_[static_cast<size_t>(i)];
    const float vab[3] = {base[0] - c.vel[0], 0, base[2] - c.vel[2]};
    side += dtClamp(dtMin(dtVdot2D(c.dp, vab) * 0.5f + 0.5f, dtVdot2D(c.np, vab) * 2), 0.0f, 1.0f);
  }
  if (circles_) side /= static_cast<float>(circles_);
  const float spen = params_.weightSide * side;
  const float tpen = params_.weightToi * (1.0f / (0.1f + tmin * invHorizTime_));
  return vpen + vcpen + spen + tpen;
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
  // A winner's score holds for the next step's centre (the pattern's first point), which is the
  // winner itself, when that step cannot cut the score short: its bar starts unbeatable.
  const bool reuse = params_.horizTime > 0 && params_.weightToi >= 0;

  float cr = vmax * (1.0f - params_.velBias);
  float res[3];
  dtVset(res, dvel[0] * params_.velBias, 0, dvel[2] * params_.velBias);
  int ns = 0;
  bool known = false;  // the centre's score is the last step's best
  float knownPenalty = 0;
  for (int k = 0; k < params_.adaptiveDepth; ++k) {
    float minPenalty = FLT_MAX;
    float bvel[3];
    dtVset(bvel, 0, 0, 0);
    // Room for the rounding of the candidates themselves.
    const double spread = static_cast<double>(cr) * widest * (1 + 1e-5) + 1e-5 * Len2D(res[0], res[2]) + 1e-9;
    Reach(vel, res, spread);
    bool won = false;
    for (int i = 0; i < npat; ++i) {
      float vcand[3];
      vcand[0] = res[0] + pat[i * 2 + 0] * cr;
      vcand[1] = 0;
      vcand[2] = res[2] + pat[i * 2 + 1] * cr;
      if (dtSqr(vcand[0]) + dtSqr(vcand[2]) > dtSqr(vmax + 0.001f)) continue;
      const float penalty = i == 0 && known ? knownPenalty : Score(vcand, vel, dvel, minPenalty);
      ++ns;
      if (penalty < minPenalty) {
        minPenalty = penalty;
        dtVcopy(bvel, vcand);
        won = true;
      }
    }
    known = reuse && won;
    knownPenalty = minPenalty;
    dtVcopy(res, bvel);
    cr *= 0.5f;
  }
  dtVcopy(nvel, res);
  return ns;
}

}  // namespace engine
