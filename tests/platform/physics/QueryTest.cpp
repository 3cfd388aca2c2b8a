// Ray tests, sphere sweeps and overlaps; layer masks and triggers in queries; rays far out on a wide
// ground and from inside the step; colliders' world shapes; the layer registry.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace sirens::testing;
using ::testing::ElementsAre;
using ::testing::FloatNear;

namespace {

// The scene is a row along x at height 1, which the expected numbers below come from: the gate, a
// trigger, spans x 2.5 to 3.5, the wall 4.5 to 5.5, and the ball's near side is at 7.5. The
// ground's top is at y = 0. Moving or resizing a piece here changes the distances and hit orders
// expected by the tests.
class Query : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Must come before the build below, which looks the layer up by name. The tests write its mask
    // as 1 << 9, so the index matters as much as the name.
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
  // Keeps the order of the hits, so an ElementsAre on the result checks the sorting as well as the
  // contents. Each hit must have a collider.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name);
    return out;
  }
  GameObject *ground = nullptr, *gate = nullptr, *wall = nullptr, *ball = nullptr;
};

TEST_F(Query, RayReportsTheFirstHitWithItsData) {
  RaycastHit hit;
  // The ground's centre is at -0.5 and it is 1 thick, so its top is at 0 and the ray from y = 5
  // travels 5. The last check's reach of 4.9 ends 0.1 above it.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vec3::down, hit));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  EXPECT_THAT(hit.distance, FloatNear(5.0f, 1e-3f));
  EXPECT_THAT(hit.point.y, FloatNear(0.0f, 1e-3f));
  EXPECT_THAT(hit.normal.y, FloatNear(1.0f, 1e-3f));
  EXPECT_EQ(hit.transform(), ground->transform());
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vec3::down, 4.9f)) << "the ground lies beyond the ray's reach";
}

// Rays against a ground 4 km wide (its top at y = -50) stay exact out to its far edges: straight
// down, slanted, and into its side from beyond the edge.
struct WideGroundCase {
  const char* label;
  Vector3 origin;
  // Need not be of unit length: {3, -1, 2} is used as it stands, while the distance expected is
  // still the one in world units between origin and point.
  Vector3 direction;
  Vector3 point;
  Vector3 normal;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const WideGroundCase& c, std::ostream* out) { *out << c.label; }

// Query is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class WideGround : public Query, public ::testing::WithParamInterface<WideGroundCase> {};

TEST_P(WideGround, RaysHitItExactlyFarOut) {
  const WideGroundCase& c = GetParam();
  // Its top is at -50.5 + 0.5 = -50 and its sides at 2000 either way. The rays start at y = -40 or
  // lower, beneath the fixture's own scenery, so they cannot hit that first.
  GameObject* plain = Box("Plain", {0, -50.5f, 0}, {4000, 1, 4000});
  Physics::SyncTransforms();
  RaycastHit hit;
  // The longest ray, from the middle towards the corner, runs about 2814, well within this reach.
  ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 5000));
  EXPECT_EQ(hit.collider->gameObject(), plain);
  EXPECT_THAT(hit.point.x, FloatNear(c.point.x, 1e-3f));
  // Height can be held to a tighter tolerance than x and z: near 2000 neighbouring floats are
  // about 1.2e-4 apart, near 50 only about 4e-6.
  EXPECT_THAT(hit.point.y, FloatNear(c.point.y, 1e-4f));
  EXPECT_THAT(hit.point.z, FloatNear(c.point.z, 1e-3f));
  EXPECT_THAT(hit.distance, FloatNear(Vec3::Distance(c.origin, c.point), 1e-3f));
  EXPECT_THAT(Vec3::Distance(hit.normal, c.normal), FloatNear(0, 1e-4f));
}

// In the slanted case one whole step of {3, -1, 2} leads from {-1003, -49, 998} to {-1000, -50,
// 1000}, a distance of about 3.74. The side case flies at -50.25, between the bottom at -51 and
// the top at -50, and so meets the face at x = 2000 after 100.
INSTANTIATE_TEST_SUITE_P(
    Rays, WideGround,
    ::testing::Values(
        WideGroundCase{"DownNearTheFarCorner", {1900, -40, -1900}, Vec3::down, {1900, -50, -1900}, Vec3::up},
        WideGroundCase{"DownAtTheVeryEdge", {1999.99f, -49.5f, 1999.99f}, Vec3::down, {1999.99f, -50, 1999.99f}, Vec3::up},
        WideGroundCase{"DownAtPlusOneKilometre", {1000, -49.6f, 1000}, Vec3::down, {1000, -50, 1000}, Vec3::up},
        WideGroundCase{"DownAtMinusOneKilometre", {-1000, -49.6f, -1000}, Vec3::down, {-1000, -50, -1000}, Vec3::up},
        WideGroundCase{"SlantedAtOneKilometre", {-1003, -49, 998}, {3, -1, 2}, {-1000, -50, 1000}, Vec3::up},
        WideGroundCase{"LongAndShallowTowardsTheEdge", {0, -40, 0}, {1990, -10, -1990}, {1990, -50, -1990}, Vec3::up},
        WideGroundCase{"IntoTheSideFromBeyondTheEdge", {2100, -50.25f, 1000}, Vec3::left, {2000, -50.25f, 1000}, Vec3::right}),
    [](const auto& info) { return std::string(info.param.label); });

struct RayCase {
  const char* label;
  Vector3 origin;
  int mask;
  QueryTriggerInteraction triggers;
  const char* expected;
  float distance;
};

void PrintTo(const RayCase& c, std::ostream* out) { *out << c.label; }

class RayFilter : public Query, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayFilter, LayerMasksTriggersAndStartingInsideDecideWhatIsHit) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(c.origin, Vec3::right, hit, 100, c.mask, c.triggers));
  EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
  EXPECT_THAT(hit.distance, FloatNear(c.distance, 1e-3f));
  // The ray flies along +x and should meet a near face, so the normal points back along -x.
  // Starting inside the wall must not yield the wall's far face either.
  EXPECT_THAT(hit.normal.x, FloatNear(-1.0f, 1e-3f));
}

// Starting at x = 0, the distances are the near sides themselves: 2.5, 4.5 and 7.5. Ignoring
// triggers drops the gate, and clearing bit 9 drops the wall as well. From x = 5, in the middle of
// the wall, the wall is not reported and the ball is 7.5 - 5 = 2.5 away.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayFilter,
    ::testing::Values(RayCase{"TriggersHitByDefault", {0, 1, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Gate", 2.5f},
                      RayCase{"TriggersIgnored", {0, 1, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Wall", 4.5f},
                      RayCase{"LayerMasked", {0, 1, 0}, ~(1 << 9), QueryTriggerInteraction::Ignore, "Ball", 7.5f},
                      RayCase{"StartingInsideTheWall", {5, 1, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Ball", 2.5f}),
    [](const auto& info) { return std::string(info.param.label); });

// A trigger riding a kinematic body and sensing moving bodies only (a walker's capsule) is kept apart
// from the scenery; rays still find it by its layer (the one it had at the last sync, however it
// got there) and by the trigger setting, sweeps and overlaps find it too, and once its body turns
// dynamic it is found like any collider.
TEST_F(Query, RidingTriggersAreFoundByLayerTriggersSettingAndKind) {
  ASSERT_TRUE(LayerMask::DefineLayer(10, "Walkers"));
  // Spans x 1 to 2, so it stands before the gate and is the first hit whenever the mask and the
  // trigger setting let it through.
  GameObject* walker = Box("Walker", {1.5f, 1, 0}, {1, 2, 1});
  auto* body = walker->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* capsule = walker->GetComponent<BoxCollider>();
  capsule->SetIsTrigger(true);
  capsule->SetSensesMovingBodiesOnly(true);
  walker->layer = 10;  // after its collider, as the crowd's walkers have it
  Physics::SyncTransforms();
  // Casts the same ray along the row each time and turns a miss into a word, so that a failed
  // check shows what was hit instead.
  auto first = [](int mask, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    return Physics::Raycast({0, 1, 0}, Vec3::right, hit, 100, mask, triggers) ? hit.collider->gameObject()->name
                                                                               : std::string("nothing");
  };
  EXPECT_EQ(first(Physics::DefaultRaycastLayers), "Walker");
  EXPECT_EQ(first(1 << 10), "Walker");
  EXPECT_EQ(first(~(1 << 10)), "Gate");
  EXPECT_EQ(first(1 << 10, QueryTriggerInteraction::Ignore), "nothing");
  EXPECT_THAT(Names(Physics::SphereCastAll({0, 1, 0}, 0.5f, Vec3::right, 20)),
              ElementsAre("Walker", "Gate", "Wall", "Ball"));
  // The sphere reaches x = 1.8 at most, short of the gate at 2.5, so the walker's collider is the
  // sole match.
  EXPECT_THAT(Physics::OverlapSphere({1.5f, 1, 0}, 0.3f), ElementsAre(capsule));

  // Layer 9 is also the wall's. The walker is nearer, so a ray for that layer must now name it and
  // not the wall, while layer 10 is left empty.
  walker->layer = 9;
  Physics::SyncTransforms();
  EXPECT_EQ(first(1 << 9), "Walker");
  EXPECT_EQ(first(1 << 10), "nothing");

  // Knocked: solid and dynamic.
  capsule->SetIsTrigger(false);
  body->SetIsKinematic(false);
  Physics::SyncTransforms();
  // The same setting that found nothing while the collider was a trigger must now find it, since
  // it is solid.
  EXPECT_EQ(first(1 << 9, QueryTriggerInteraction::Ignore), "Walker");
}

TEST_F(Query, SphereSweepReportsEveryColliderOnTheWayOnceInOrder) {
  std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 1, 0}, 0.5f, Vec3::right, 20);
  EXPECT_THAT(Names(hits), ElementsAre("Gate", "Wall", "Ball"));
  // Stops the test before the indexing below if the count is wrong; the expectation above would
  // let it run on.
  ASSERT_EQ(hits.size(), 3u);
  // The distance is how far the sphere's centre travels until contact: the near side less the
  // radius, so 2.5 - 0.5 = 2 for the gate, then 4 and 7. The sphere's underside stays at y = 0.5,
  // clear of the ground.
  EXPECT_THAT(hits[0].distance, FloatNear(2.0f, 0.02f));
  EXPECT_THAT(hits[1].distance, FloatNear(4.0f, 0.02f));
  EXPECT_THAT(hits[2].distance, FloatNear(7.0f, 0.02f));
  EXPECT_THAT(hits[1].point.x, FloatNear(4.5f, 0.02f));
  EXPECT_THAT(hits[1].normal.x, FloatNear(-1.0f, 1e-2f));
  EXPECT_EQ(hits[2].rigidbody(), ball->GetComponent<Rigidbody>());

  // The wall is touched after 4, so a sweep of 3.9 ends just before it.
  EXPECT_THAT(Names(Physics::SphereCastAll({0, 1, 0}, 0.5f, Vec3::right, 3.9f)), ElementsAre("Gate"));
}

TEST_F(Query, SphereSweepStartingInsideAColliderReportsItFirstAtDistanceZero) {
  std::vector<RaycastHit> hits;
  // The centre is at 0.3 with a radius of 0.5, so the sphere begins 0.2 deep in the ground.
  Physics::SphereCastNonAlloc({0, 0.3f, 0}, 0.5f, Vec3::right, hits, 20, Physics::DefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore);
  EXPECT_THAT(Names(hits), ElementsAre("Ground", "Wall", "Ball"));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, Vector3(0, 0, 0));
  // For a collider overlapped at the start the normal is the sweep's direction reversed, not the
  // ground's upward one.
  EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
}

TEST_F(Query, OverlapSphereFindsWhatTouchesIt) {
  EXPECT_THAT(Physics::OverlapSphere({5, 1, 0}, 0.9f), ElementsAre(wall->GetComponent<Collider>()));
  // The sphere covers x 2.8 to 5.2 and so touches both gate and wall, but its lowest point, y =
  // 0.3, misses the ground. In the last check the mask removes the wall and the trigger setting
  // the gate.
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
  // No sync follows, so the query itself must already leave the object out.
  wall->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 6}, Vec3::right, 100)) << "inactive objects are out of the world";
}

// The scenery standing still between syncs is passed over; a collider moved only through an object
// above it (placed, turned, scaled or given a new parent) is still found where it went.
TEST_F(Query, CollidersMovedThroughAnObjectAboveAreFoundWhereTheyWent) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get what
    // they change as arguments.
    void (*move)(Transform* street, Transform* block);
  };
  // From {12, 1, 2} the sign goes to z = 8 when the street moves or the block is scaled (2 * 4),
  // to {2, 1, -12} when the street turns, and to z = -4 under the other street.
  const Case cases[] = {
      {"street moved", [](Transform* street, Transform*) { street->SetPosition({0, 0, 6}); }},
      {"street turned", [](Transform* street, Transform*) { street->SetRotation(Quat::Euler({0, 90, 0})); }},
      {"block scaled", [](Transform*, Transform* block) { block->SetLocalScale({1, 1, 4}); }},
      {"block given another street",
       [](Transform*, Transform* block) {
         Transform* other = GameObject::Create("Other street")->transform();
         other->SetPosition({0, 0, -6});
         // Passing false keeps the local pose, so the sign is carried to the new street's place;
         // keeping the world pose would leave it where it was.
         block->SetParent(other, false);
       }},
  };
  const Vector3 first{12, 1, 2};
  for (const Case& c : cases) {
    GameObject* street = GameObject::Create("Street");
    GameObject* block = GameObject::Create("Block");
    block->transform()->SetParent(street->transform(), false);
    GameObject* sign = Box("Sign", {0, 0, 0}, {1, 2, 1});
    sign->transform()->SetParent(block->transform(), false);
    sign->transform()->SetLocalPosition(first);
    Frames(3);  // synced, then passed over while nothing moves
    ASSERT_THAT(Physics::OverlapSphere(first, 0.2f), ElementsAre(sign->GetComponent<BoxCollider>())) << c.what;
    c.move(street->transform(), block->transform());
    Frames(2);
    const Vector3 now = sign->transform()->position();
    // Guards the checks below: at this distance neither the sign's box, even stretched to 4 deep,
    // nor the probe's 0.2 radius can reach back to the old spot.
    ASSERT_GT(Vec3::Distance(now, first), 3.0f) << c.what;
    EXPECT_THAT(Physics::OverlapSphere(now, 0.2f), ElementsAre(sign->GetComponent<BoxCollider>())) << c.what;
    EXPECT_THAT(Physics::OverlapSphere(first, 0.2f), ElementsAre()) << c.what << ": nothing left where it stood";
    GameObject* root = sign->transform()->root()->gameObject();
    // With another street the sign's root is no longer the first one, so both trees have to be
    // destroyed. The next case puts its sign at the same spot and expects to find that one alone.
    if (root != street) GameObject::Destroy(root);
    GameObject::Destroy(street);
    Frames(1);
  }
}

// An action inside the Bullet step (as the vehicle package's wheels are) casts rays after the step
// has moved the bodies: it sees a falling crate where it is then, not where the step began.
TEST_F(Query, RaysCastDuringTheStepSeeBodiesWhereTheStepMovedThem) {
  struct Probe final : btActionInterface {
    Rigidbody* crate = nullptr;
    float hit = 0, top = 0;
    // Bullet runs its actions after integrating the bodies' transforms, in every substep, so hit
    // and top are overwritten each time and the last substep's pair is what gets compared.
    void updateAction(btCollisionWorld*, btScalar) override {
      RaycastHit h;
      hit = Physics::Raycast({20, 30, 20}, Vec3::down, h) ? h.point.y : -1.0f;
      // Read from Bullet's own body, so the value is the step's current one; half the crate's
      // height of 1 is added to get from its centre to its top.
      top = crate->nativeBody()->getWorldTransform().getOrigin().y() + 0.5f;
    }
    void debugDraw(btIDebugDraw*) override {}
  } probe;
  GameObject* go = Box("Crate", {20, 10, 20}, {1, 1, 1});
  probe.crate = go->AddComponent<Rigidbody>();
  btDiscreteDynamicsWorld* world = PhysicsSystem::Get().dynamicsWorld();
  world->addAction(&probe);
  Seconds(0.5);
  // The world holds a bare pointer to the probe, which lives on this function's stack, so it must
  // be taken out before the test returns.
  world->removeAction(&probe);
  // The top starts at 10.5, so this asks for a fall of more than 1. Without it the comparison
  // below could pass for a crate that never moved.
  EXPECT_LT(probe.top, 9.5f) << "it fell";
  EXPECT_THAT(probe.hit, FloatNear(probe.top, 1e-3f));
}

// What is changed about a sphere collider on a child object, with or without a body above.
enum class Change { Nothing, MoveChild, MoveParent, ScaleParent, TurnParent, SetCenter, SetRadius };

struct ShapeCase {
  const char* label;
  Change change;
  Vector3 center;  // where the sphere's centre is afterwards
  float radius;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.label; }

// The flag chooses whether the parent has a kinematic body and the sphere is a trigger, or there
// is no body and the sphere is solid.
class WorldShape : public Query, public ::testing::WithParamInterface<std::tuple<ShapeCase, bool>> {};

TEST_P(WorldShape, FollowsEveryChangeAtOnceAndAfterTheStep) {
  const auto& [c, riding] = GetParam();
  GameObject* parent = GameObject::Create("Parent");
  if (riding) parent->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  auto* sphere = child->AddComponent<SphereCollider>();
  sphere->SetRadius(0.5f);
  sphere->SetIsTrigger(riding);
  // Lets the collider settle in its first place, so that the change below meets one that is
  // already in the world.
  Frames(2);
  switch (c.change) {
    case Change::Nothing: break;
    case Change::MoveChild: child->transform()->SetLocalPosition({2, 0, 0}); break;
    case Change::MoveParent: parent->transform()->SetPosition({0, 3, 0}); break;
    case Change::ScaleParent: parent->transform()->SetLocalScale({2, 2, 2}); break;
    case Change::TurnParent: parent->transform()->SetEulerAngles({0, 90, 0}); break;
    case Change::SetCenter: sphere->SetCenter({0, 1, 0}); break;
    case Change::SetRadius: sphere->SetRadius(0.8f); break;
  }
  // The first pass reads the shape straight after the change, with no frame between; the second
  // reads it after two frames and must get the same values.
  for (int pass = 0; pass < 2; ++pass) {
    const ColliderShape shape = sphere->worldShape();
    EXPECT_THAT(shape.center.x, FloatNear(c.center.x, 1e-5f)) << "pass " << pass;
    EXPECT_THAT(shape.center.y, FloatNear(c.center.y, 1e-5f)) << "pass " << pass;
    EXPECT_THAT(shape.center.z, FloatNear(c.center.z, 1e-5f)) << "pass " << pass;
    EXPECT_FLOAT_EQ(shape.radius, c.radius) << "pass " << pass;
    Frames(2);
  }
}

// Scaling the parent by 2 doubles both the child's offset, 1 to 2, and the radius, 0.5 to 1. A
// quarter turn about y carries {1, 0, 0} to {0, 0, -1}. Combine runs each change with and without
// a body.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldShape,
    ::testing::Combine(::testing::Values(ShapeCase{"Nothing", Change::Nothing, {1, 0, 0}, 0.5f},
                                         ShapeCase{"MoveChild", Change::MoveChild, {2, 0, 0}, 0.5f},
                                         ShapeCase{"MoveParent", Change::MoveParent, {1, 3, 0}, 0.5f},
                                         ShapeCase{"ScaleParent", Change::ScaleParent, {2, 0, 0}, 1.0f},
                                         ShapeCase{"TurnParent", Change::TurnParent, {0, 0, -1}, 0.5f},
                                         ShapeCase{"SetCenter", Change::SetCenter, {1, 1, 0}, 0.5f},
                                         ShapeCase{"SetRadius", Change::SetRadius, {1, 0, 0}, 0.8f}),
                       ::testing::Bool()),
    [](const auto& info) {
      // Each label occurs twice, once per flag, and GoogleTest needs unique names, hence the
      // suffix.
      return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) ? "_RidingTrigger" : "_Static");
    });

TEST(Layers, NamedLayersAndMasks) {
  LogCapture log;
  EXPECT_TRUE(LayerMask::DefineLayer(8, "Gajos"));
  EXPECT_TRUE(LayerMask::DefineLayer(8, "Gajos")) << "defining it again is harmless";
  EXPECT_EQ(LayerMask::NameToLayer("Gajos"), 8);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  // An unknown name adds no bit to the mask, although looking it up alone gives -1; the result is
  // 1 + 256 = 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Gajos", "Nowhere"}), 1 | (1 << 8));
  // The refusals differ in cause: index 8 already has another name, the name already belongs to
  // index 8, index 0 is taken by Default, and 32 lies beyond the bits 0 to 31 of a mask. Each must
  // log one message, which makes the 4 counted at the end.
  EXPECT_FALSE(LayerMask::DefineLayer(8, "Other"));
  EXPECT_FALSE(LayerMask::DefineLayer(12, "Gajos"));
  EXPECT_FALSE(LayerMask::DefineLayer(0, "Floor"));
  EXPECT_FALSE(LayerMask::DefineLayer(32, "Far"));
  EXPECT_EQ(log.Count("cannot be"), 4);
}

}  // namespace
