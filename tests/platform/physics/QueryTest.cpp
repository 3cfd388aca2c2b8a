// Ray tests, sphere sweeps and overlaps; layer masks and triggers in queries; the layer registry.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sirens::testing;
using ::testing::ElementsAre;
using ::testing::FloatNear;

namespace {

class Query : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(LayerMask::DefineLayer(9, "Walls"));
    LoadBuiltScene([&] {
      ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
      gate = Box("Gate", {3, 1, 0}, {1, 2, 1});
      gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
      wall = Box("Wall", {5, 1, 0}, {1, 2, 1});
      wall->layer = LayerMask::NameToLayer("Walls");
      ball = GameObject::Create("Ball");
      ball->transform()->SetPosition({8, 1, 0});
      ball->AddComponent<SphereCollider>();
      ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    });
    Frames(1);
  }
  static GameObject* Box(const char* name, const Vector3& at, const Vector3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name);
    return out;
  }
  GameObject *ground = nullptr, *gate = nullptr, *wall = nullptr, *ball = nullptr;
};

TEST_F(Query, RayReportsTheFirstHitWithItsData) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vec3::down, hit));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  EXPECT_THAT(hit.distance, FloatNear(5.0f, 1e-3f));
  EXPECT_THAT(hit.point.y, FloatNear(0.0f, 1e-3f));
  EXPECT_THAT(hit.normal.y, FloatNear(1.0f, 1e-3f));
  EXPECT_EQ(hit.transform(), ground->transform());
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vec3::down, 4.9f)) << "the ground lies beyond the ray's reach";
}

TEST_F(Query, RaysStayExactFarOutOnAWideGround) {
  GameObject* plain = Box("Plain", {0, -50.5f, 0}, {4000, 1, 4000});
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1900, -40, -1900}, Vec3::down, hit));
  EXPECT_EQ(hit.collider->gameObject(), plain);
  EXPECT_THAT(hit.point.y, FloatNear(-50.0f, 1e-3f));
  EXPECT_THAT(hit.distance, FloatNear(10.0f, 1e-3f));
}

struct RayCase {
  const char* label;
  Vector3 origin;
  int mask;
  QueryTriggerInteraction triggers;
  const char* expected;
  float distance;
};

class RayFilter : public Query, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayFilter, LayerMasksTriggersAndStartingInsideDecideWhatIsHit) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(c.origin, Vec3::right, hit, 100, c.mask, c.triggers));
  EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
  EXPECT_THAT(hit.distance, FloatNear(c.distance, 1e-3f));
  EXPECT_THAT(hit.normal.x, FloatNear(-1.0f, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayFilter,
    ::testing::Values(RayCase{"TriggersHitByDefault", {0, 1, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Gate", 2.5f},
                      RayCase{"TriggersIgnored", {0, 1, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Wall", 4.5f},
                      RayCase{"LayerMasked", {0, 1, 0}, ~(1 << 9), QueryTriggerInteraction::Ignore, "Ball", 7.5f},
                      RayCase{"StartingInsideTheWall", {5, 1, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Ball", 2.5f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Query, SphereSweepReportsEveryColliderOnTheWayOnceInOrder) {
  std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 1, 0}, 0.5f, Vec3::right, 20);
  EXPECT_THAT(Names(hits), ElementsAre("Gate", "Wall", "Ball"));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_THAT(hits[0].distance, FloatNear(2.0f, 0.02f));
  EXPECT_THAT(hits[1].distance, FloatNear(4.0f, 0.02f));
  EXPECT_THAT(hits[2].distance, FloatNear(7.0f, 0.02f));
  EXPECT_THAT(hits[1].point.x, FloatNear(4.5f, 0.02f));
  EXPECT_THAT(hits[1].normal.x, FloatNear(-1.0f, 1e-2f));
  EXPECT_EQ(hits[2].rigidbody(), ball->GetComponent<Rigidbody>());

  EXPECT_THAT(Names(Physics::SphereCastAll({0, 1, 0}, 0.5f, Vec3::right, 3.9f)), ElementsAre("Gate"));
}

TEST_F(Query, SphereSweepStartingInsideAColliderReportsItFirstAtDistanceZero) {
  std::vector<RaycastHit> hits;
  Physics::SphereCastNonAlloc({0, 0.3f, 0}, 0.5f, Vec3::right, hits, 20, Physics::DefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore);
  EXPECT_THAT(Names(hits), ElementsAre("Ground", "Wall", "Ball"));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, Vector3(0, 0, 0));
  EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
}

TEST_F(Query, OverlapSphereFindsWhatTouchesIt) {
  EXPECT_THAT(Physics::OverlapSphere({5, 1, 0}, 0.9f), ElementsAre(wall->GetComponent<Collider>()));
  EXPECT_THAT(Physics::OverlapSphere({4, 1.5f, 0}, 1.2f),
              ElementsAre(gate->GetComponent<Collider>(), wall->GetComponent<Collider>()));
  EXPECT_THAT(Physics::OverlapSphere({4, 1.5f, 0}, 1.2f, ~(1 << 9), QueryTriggerInteraction::Ignore), ElementsAre());
}

TEST_F(Query, MovedStaticCollidersAreFoundWhereTheyAreAfterASync) {
  wall->transform()->SetPosition({5, 1, 6});
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 6}, Vec3::right, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vec3::right, 100, 1 << 9)) << "nothing of its layer is left there";
  wall->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 6}, Vec3::right, 100)) << "inactive objects are out of the world";
}

TEST(Layers, NamedLayersAndMasks) {
  LogCapture log;
  EXPECT_TRUE(LayerMask::DefineLayer(8, "Gajos"));
  EXPECT_TRUE(LayerMask::DefineLayer(8, "Gajos")) << "defining it again is harmless";
  EXPECT_EQ(LayerMask::NameToLayer("Gajos"), 8);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Default", "Gajos", "Nowhere"}), 1 | (1 << 8));
  EXPECT_FALSE(LayerMask::DefineLayer(8, "Other"));
  EXPECT_FALSE(LayerMask::DefineLayer(12, "Gajos"));
  EXPECT_FALSE(LayerMask::DefineLayer(0, "Floor"));
  EXPECT_FALSE(LayerMask::DefineLayer(32, "Far"));
  EXPECT_EQ(log.Count("cannot be"), 4);
}

}  // namespace
