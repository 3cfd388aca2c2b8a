// The crowd's own velocity sampling against Detour's: over many random agents, neighbours, walls
// and configurations, the same velocity to the bit and the same number of candidates scored.
#include "platform/engine/Random.h"
#include "platform/navigation/AvoidanceSampler.h"
#include "platform/navigation/DetourHandles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace engine;

namespace {

float Draw(float lo, float hi) { return Random::Range(lo, hi); }

void Point(float* p, float spread) {
  p[0] = Draw(-spread, spread);
  p[1] = Draw(-0.2f, 0.2f);
  p[2] = Draw(-spread, spread);
}

// A velocity of up to speed, zero now and then.
void Velocity(float* v, float speed) {
  if (Random::Range(0, 8) == 0) {
    v[0] = v[1] = v[2] = 0;
    return;
  }
  const float angle = Draw(0, 6.2831853f), length = Draw(0, speed);
  v[0] = std::cos(angle) * length;
  v[1] = 0;
  v[2] = std::sin(angle) * length;
}

// One family of situations: how crowded, how walled, how the sampling is configured.
struct Family {
  const char* name;
  int circles, segments;  // most of each (a random number up to it)
  float neighbourSpread;  // metres around the agent the neighbours stand in
  float wallLength;       // longest wall
  bool touching;          // walls through the agent's position now and then
  bool along;             // walls along the wanted velocity (candidates parallel to them)
  bool productConfig;     // the four configurations the navigation system sets; otherwise random
};

dtObstacleAvoidanceParams Configuration(const Family& f) {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.5f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  if (f.productConfig) {
    const int q = Random::Range(0, 4);
    const int divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
    p.adaptiveDivs = static_cast<unsigned char>(divs[q]);
    p.adaptiveRings = static_cast<unsigned char>(rings[q]);
    p.adaptiveDepth = static_cast<unsigned char>(depth[q]);
    return p;
  }
  p.velBias = Draw(0, 1);
  p.weightDesVel = Draw(0, 3);
  p.weightCurVel = Draw(0, 3);
  p.weightSide = Draw(0, 3);
  p.weightToi = Draw(0, 4);
  p.horizTime = Draw(0.1f, 4);
  // Odd numbers of directions: Detour's pattern for an even number reads a point it never wrote.
  p.adaptiveDivs = static_cast<unsigned char>(2 * Random::Range(0, DT_MAX_PATTERN_DIVS / 2) + 1);
  p.adaptiveRings = static_cast<unsigned char>(Random::Range(1, DT_MAX_PATTERN_RINGS + 1));
  p.adaptiveDepth = static_cast<unsigned char>(Random::Range(1, 6));
  return p;
}

TEST(AvoidanceSampler, GivesDetoursVelocityToTheBitOverRandomSituations) {
  const Family families[] = {
      {"open ground, product settings", 6, 0, 6, 0, false, false, true},
      {"dense crowd, product settings", 6, 8, 2, 6, true, false, true},
      {"a street, product settings", 6, 8, 3, 30, false, true, true},
      {"walls only, random settings", 0, 8, 6, 40, true, false, false},
      {"neighbours and walls, random settings", 6, 8, 5, 150, true, false, false},
      {"far neighbours, random settings", 6, 2, 14, 10, false, false, false},
  };
  constexpr int kSituations = 3000;
  ObstacleAvoidancePtr detour(dtAllocObstacleAvoidanceQuery());
  ASSERT_TRUE(detour && detour->init(AvoidanceSampler::kMaxCircles, AvoidanceSampler::kMaxSegments));
  AvoidanceSampler ours;
  Random::InitState(20261224);
  int scored = 0;
  for (const Family& f : families) {
    for (int n = 0; n < kSituations; ++n) {
      const dtObstacleAvoidanceParams params = Configuration(f);
      float pos[3], vel[3], dvel[3];
      Point(pos, 3);
      const float rad = Draw(0.2f, 1.0f);
      const float vmax = Random::Range(0, 10) == 0 ? 0.0f : Draw(0.3f, 3.0f);
      Velocity(vel, vmax);
      Velocity(dvel, vmax);
      detour->reset();
      ours.Reset();
      const int circles = Random::Range(0, f.circles + 1), segments = Random::Range(0, f.segments + 1);
      for (int i = 0; i < circles; ++i) {
        float p[3], v[3], dv[3];
        Point(p, f.neighbourSpread);
        for (int k = 0; k < 3; ++k) p[k] += pos[k];
        // Now and then right on top of the agent.
        if (Random::Range(0, 20) == 0) std::memcpy(p, pos, sizeof p);
        const float r = Draw(0.2f, 1.0f);
        Velocity(v, 2.5f);
        Velocity(dv, 2.5f);
        detour->addCircle(p, r, v, dv);
        ours.AddCircle(p, r, v, dv);
      }
      for (int i = 0; i < segments; ++i) {
        float p[3], q[3];
        Point(p, f.neighbourSpread + 2);
        for (int k = 0; k < 3; ++k) p[k] += pos[k];
        const float angle = f.along ? std::atan2(dvel[2], dvel[0]) : Draw(0, 6.2831853f);
        const float length = Draw(0.1f, f.wallLength);
        if (f.touching && Random::Range(0, 6) == 0) {
          // Through the agent's position, or within a hair of it.
          p[0] = pos[0] - 0.5f * length * std::cos(angle) + Draw(-0.012f, 0.012f);
          p[1] = pos[1];
          p[2] = pos[2] - 0.5f * length * std::sin(angle);
        }
        q[0] = p[0] + std::cos(angle) * length;
        q[1] = p[1];
        q[2] = p[2] + std::sin(angle) * length;
        detour->addSegment(p, q);
        ours.AddSegment(p, q);
      }
      float theirs[3], mine[3];
      const int theirCount = detour->sampleVelocityAdaptive(pos, rad, vmax, vel, dvel, theirs, &params);
      const int myCount = ours.SampleAdaptive(pos, rad, vmax, vel, dvel, mine, params);
      const std::string where = std::string(f.name) + ", situation " + std::to_string(n);
      ASSERT_EQ(theirCount, myCount) << where;
      ASSERT_EQ(0, std::memcmp(theirs, mine, sizeof theirs))
          << where << ": (" << theirs[0] << ", " << theirs[2] << ") against (" << mine[0] << ", " << mine[2] << ")";
      scored += myCount;
    }
  }
  EXPECT_GT(scored, 0);
}

}  // namespace
