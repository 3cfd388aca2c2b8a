#pragma once
// Adaptive velocity sampling among moving discs and wall segments: rings of candidate velocities
// around the wanted one, each scored by how far it strays from the wanted and the current velocity,
// which side it passes the neighbours on and how soon it would hit something, then finer rings
// around the best candidate. It gives what dtObstacleAvoidanceQuery::sampleVelocityAdaptive gives,
// to the bit (the same candidates, the same scores computed in the same floating-point order, the
// same winner and sample count), and spends less on the way. A refinement step's candidates are
// all known before any is scored, so they are scored in full four at a time (SSE lanes round each
// operation as scalar code does), then taken in Detour's order against the best so far; Detour
// cuts a candidate short once it cannot beat the best, and since such a candidate never wins, the
// cut is worked out only for one that would. What depends on the agent and an obstacle only is
// worked out once per call, and walls that no candidate of a step can reach are left out of it.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourObstacleAvoidance.h>

#include <array>

namespace engine {

/// Velocity sampling of one agent among neighbours and walls, reused from one agent to the next.
class AvoidanceSampler {
 public:
  /// Most neighbours kept (an agent's neighbour list); further ones are ignored.
  static constexpr int kMaxCircles = DT_CROWDAGENT_MAX_NEIGHBOURS;
  /// Most walls kept (what dtLocalBoundary holds); further ones are ignored.
  static constexpr int kMaxSegments = 8;

  /// Forgets the obstacles.
  void Reset() {
    circles_ = 0;
    segments_ = 0;
  }
  /// Adds a neighbour: a disc at position of radius, moving at vel and wanting dvel.
  void AddCircle(const float* position, float radius, const float* vel, const float* dvel);
  /// Adds a wall from p to q.
  void AddSegment(const float* p, const float* q);

  /// Writes to nvel the best velocity for a disc at pos of radius rad that may go up to vmax, moves
  /// at vel and wants dvel, sampled as params say; returns the number of candidates scored. An even
  /// number of directions is sampled as intended (the same directions, evenly spread, in every ring).
  int SampleAdaptive(const float* pos, float rad, float vmax, const float* vel, const float* dvel, float* nvel,
                     const dtObstacleAvoidanceParams& params);

 private:
  struct Circle {
    float p[3], vel[3], dvel[3];
    float rad;
    float dp[3], np[3];  // direction to it and the side to pass it on, for the side term
    float s[3];          // from the agent to it
    float c;             // squared distance less squared reach (negative: overlapping)
    float reach;         // the two radii
  };
  // A circle's figures that the scoring reads, each repeated in four lanes (loaded whole, no
  // shuffles per candidate group).
  struct alignas(16) CircleLanes {
    float velx[4], velz[4], sx[4], sz[4], c[4], dpx[4], dpz[4], npx[4], npz[4];
  };
  struct Segment {
    float p[3], q[3];
    bool touch;        // the agent stands on it
    float v[3], w[3];  // along it, and from its start to the agent
    float vw;          // perp of v and w
    float snorm[3];    // its normal, for a touching agent
  };
  // A pattern's cosines and sines for a number of directions (cached per worker; filled on first use).
  struct Turn {
    bool known = false;
    float ca = 0, sa = 0, ch = 0, sh = 0;  // the step's and half the step's
  };

  // Works out what depends on the obstacles and the agent only.
  void Prepare(const float* pos, float rad, const float* dvel);
  // Lists the walls that a candidate within spread of res may hit within a second.
  void Reach(const float* res, double spread);
  // Writes the candidate pattern (unit disc, first point the centre); returns its points.
  int Pattern(const float* dvel, int divs, int rings, float* pat);
  // Four candidates' full scores, the parts of them that decide whether Detour cuts one short.
  struct Scores {
    float vpen[4], vcpen[4], tmin[4], penalty[4];
  };
  // Scores the candidates (x[i], 0, z[i]), i < 4.
  void ScoreFour(const float* x, const float* z, const float* vel, const float* dvel, Scores& out) const;

  std::array<Circle, kMaxCircles> circle_{};
  std::array<CircleLanes, kMaxCircles> lanes_{};
  std::array<Segment, kMaxSegments> segment_{};
  int circles_ = 0, segments_ = 0;
  // Of the current refinement step: the walls some candidate may hit, and the candidates.
  std::array<int, kMaxSegments> nearSegments_{};
  int nearSegmentCount_ = 0;
  static constexpr int kMaxCandidates = (DT_MAX_PATTERN_DIVS * DT_MAX_PATTERN_RINGS + 1 + 3) / 4 * 4;
  std::array<float, kMaxCandidates> x_{}, z_{};
  std::array<Scores, kMaxCandidates / 4> scores_{};
  // The call's configuration.
  dtObstacleAvoidanceParams params_{};
  float invHorizTime_ = 0, invVmax_ = 0;
  std::array<Turn, DT_MAX_PATTERN_DIVS + 1> turns_{};
};

}  // namespace engine
