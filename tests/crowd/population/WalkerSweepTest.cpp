// The pedestrians' own sweeps and rays answer as the physics world's queries do: the same capsules
// at the same distances and points (to Bullet's margins), for upright and fallen pedestrians, with
// the layer mask and the global trigger setting respected; and a pedestrian moved by hand is seen
// where it stands once NeighbourhoodIndex::Invalidate() says so.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/NeighbourhoodIndex.h"
#include "crowd/population/GajosLayer.h"
#include "crowd/population/WalkerSweep.h"
#include "platform/engine/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

class WalkerQueries : public sirens::testing::CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    engine::Random::InitState(7);
    // A packed square of pedestrians, every fifth one lying on its side, one on another layer.
    for (int i = 0; i < 60; ++i) {
      crowd::GajoCitizen* c = Citizen({engine::Random::Range(-4.0f, 4.0f), 0, engine::Random::Range(-4.0f, 4.0f)});
      c->transform()->SetRotation(engine::Quat::Euler(i % 5 == 0 ? 90.0f : 0.0f, engine::Random::Range(0.0f, 360.0f), 0));
      if (i == 3) c->gameObject()->layer = 0;
    }
    engine::Physics::SyncTransforms();
    crowd::NeighbourhoodIndex::Invalidate();
  }
  static int Pedestrians() { return engine::LayerMask::BitOf(crowd::GajosLayer()); }
  // A random probe among the pedestrians, at body height.
  static void Probe(Vector3& origin, Vector3& direction) {
    origin = {engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(0.2f, 1.8f), engine::Random::Range(-5.0f, 5.0f)};
    direction = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(-1.0f, 1.0f)};
  }
  // Our sweep from origin along direction against the physics world's, among the pedestrians (the
  // world's hits on the ground left out). Ours is exact; Bullet's
  // stops up to a centimetre short of a capsule (its collision margins) and so also reports the
  // capsules a sweep grazes by less than that: each capsule only one of them hits is one that the
  // sweep grown or shrunk by a centimetre hits or misses.
  static void ExpectSameSweep(const Vector3& origin, const Vector3& direction, float radius, float reach, int mask) {
    constexpr float kMargin = 0.01f;
    crowd::WalkerSweep& sweep = crowd::WalkerSweep::Shared();
    std::vector<engine::RaycastHit> ours, world, grown, shrunk;
    sweep.SphereCast(origin, radius, direction, ours, reach, mask);
    sweep.SphereCast(origin, radius + kMargin, direction, grown, reach + kMargin, mask);
    sweep.SphereCast(origin, radius - kMargin, direction, shrunk, reach, mask);
    engine::Physics::SphereCastNonAlloc(origin, radius, direction, world, reach, mask);
    std::erase_if(world, [](const engine::RaycastHit& h) { return !dynamic_cast<engine::CapsuleCollider*>(h.collider); });
    auto find = [](const std::vector<engine::RaycastHit>& hits, const engine::Collider* c) {
      for (const engine::RaycastHit& h : hits)
        if (h.collider == c) return &h;
      return static_cast<const engine::RaycastHit*>(nullptr);
    };
    for (const engine::RaycastHit& w : world) {
      const engine::RaycastHit* o = find(ours, w.collider);
      if (!o) {
        EXPECT_TRUE(find(grown, w.collider)) << "a capsule the physics world hits by more than a graze";
        continue;
      }
      EXPECT_NEAR(o->distance, w.distance, 2 * kMargin);
      if (w.distance > 0) {
        EXPECT_LT(Vec3::Distance(o->point, w.point), 2 * kMargin);
      }
    }
    for (const engine::RaycastHit& o : ours) {
      if (!find(world, o.collider)) {
        EXPECT_FALSE(find(shrunk, o.collider)) << "a capsule hit by more than a graze";
      }
    }
    // Starts inside first, by creation; then by distance.
    for (size_t i = 1; i < ours.size(); ++i) {
      const engine::RaycastHit &a = ours[i - 1], &b = ours[i];
      EXPECT_TRUE(a.distance < b.distance ||
                  (a.distance == b.distance && a.collider->creationOrder() < b.collider->creationOrder()));
    }
  }
};

TEST_F(WalkerQueries, SweepsAndRaysMeetTheCapsulesThePhysicsWorldMeets) {
  int hits = 0, met = 0;
  for (int probe = 0; probe < 400; ++probe) {
    Vector3 origin, direction;
    Probe(origin, direction);
    const float reach = engine::Random::Range(0.2f, 3.0f);
    ExpectSameSweep(origin, direction, engine::Random::Range(0.05f, 0.5f), reach, Pedestrians());
    std::vector<engine::RaycastHit> world;
    hits += engine::Physics::SphereCastNonAlloc(origin, 0.25f, direction, world, reach, Pedestrians()) > 0;
    const bool ray = engine::Physics::Raycast(origin, direction, reach, Pedestrians());
    EXPECT_EQ(crowd::WalkerSweep::Shared().Raycast(origin, direction, reach, Pedestrians()), ray) << probe;
    met += ray;
  }
  EXPECT_GT(hits, 100) << "the probes go among the pedestrians";
  EXPECT_GT(met, 50);
  EXPECT_LT(met, 350) << "and some pass between them";
}

TEST_F(WalkerQueries, TheMaskAndTheTriggerSettingAreKept) {
  Vector3 origin, direction;
  for (int probe = 0; probe < 100; ++probe) {
    Probe(origin, direction);
    ExpectSameSweep(origin, direction, 0.3f, 2, engine::Physics::DefaultRaycastLayers & ~Pedestrians());
    ExpectSameSweep(origin, direction, 0.3f, 2, engine::LayerMask::BitOf(0));  // the one on layer 0, and no ground
  }
  engine::Physics::SetQueriesHitTriggers(false);  // walking pedestrians' capsules are triggers
  std::vector<engine::RaycastHit> hits;
  EXPECT_EQ(crowd::WalkerSweep::Shared().SphereCast({0, 1, -6}, 0.5f, Vec3::forward, hits, 12, Pedestrians()), 0);
  EXPECT_FALSE(crowd::WalkerSweep::Shared().Raycast({0, 1, -6}, Vec3::forward, 12, Pedestrians()));
  engine::Physics::SetQueriesHitTriggers(true);
  EXPECT_GT(crowd::WalkerSweep::Shared().SphereCast({0, 1, -6}, 0.5f, Vec3::forward, hits, 12, Pedestrians()), 0);
}

TEST_F(WalkerQueries, APedestrianMovedByHandIsSeenWhereItStandsOnceTheMoveIsSaid) {
  crowd::GajoCitizen* c = Citizen({20, 0, 20});
  std::vector<engine::RaycastHit> hits;
  ASSERT_EQ(crowd::WalkerSweep::Shared().SphereCast({20, 1, 17}, 0.25f, Vec3::forward, hits, 5, Pedestrians()), 1);
  EXPECT_EQ(hits[0].collider, static_cast<engine::Collider*>(c->capsule.get()));
  c->transform()->SetPosition({-20, 0, 20});
  crowd::NeighbourhoodIndex::Invalidate();
  EXPECT_EQ(crowd::WalkerSweep::Shared().SphereCast({20, 1, 17}, 0.25f, Vec3::forward, hits, 5, Pedestrians()), 0);
  EXPECT_EQ(crowd::WalkerSweep::Shared().SphereCast({-20, 1, 17}, 0.25f, Vec3::forward, hits, 5, Pedestrians()), 1);
}

}  // namespace
