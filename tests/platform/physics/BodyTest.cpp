// Rigid bodies: falling, the kinematic switch, bodies joining and leaving, copies, determinism,
// bodies keeping the shape they were built with while they move, and reshaping through transforms.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace sirens::testing;
using ::testing::FloatNear;

namespace {

// Drives rigid bodies through the engine's components and checks where they end up, with a few
// looks at the Bullet body underneath. Scenes are built inside LoadBuiltScene, which hands the
// created objects out through captured pointers, and then Frames or Seconds steps the simulation.
// Ground and Crate are the shared building blocks: the ground's top is at y = 0, so a unit crate
// at rest has its centre at 0.5. Derived fixtures repeat a test over the order of two calls or
// over several collider layouts.
class Body : public EngineFixture {
 protected:
  static GameObject* Ground() {
    GameObject* ground = GameObject::Create("Ground");
    // Half of the box's thickness of 1 below zero, which brings the top to exactly y = 0.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    return ground;
  }
  static Rigidbody* Crate(const Vector3& at) {
    GameObject* go = GameObject::Create("Crate");
    go->transform()->SetPosition(at);
    // The collider keeps its default size, a unit cube, on which the resting height of 0.5
    // depends.
    go->AddComponent<BoxCollider>();
    return go->AddComponent<Rigidbody>();
  }
};

TEST_F(Body, DynamicBodyFallsUnderGravityAndRestsOnTheGround) {
  Rigidbody* crate = nullptr;
  LoadBuiltScene([&] {
    Ground();
    crate = Crate({0, 5, 0});
  });
  Frames(1);
  // Bullet adds gravity to the speed before it moves the body, so 25 steps drop it by 9.81 · 0.02²
  // · (1 + 2 + … + 25) = 1.275, a little more than the 1.226 of the continuous formula.
  Seconds(0.5);
  // Half a second of free fall from rest: about 1.2 units (fixed steps of 0.02 s).
  EXPECT_THAT(crate->transform()->position().y, FloatNear(5 - 1.27f, 0.05f));
  // Falling the 4.5 units takes a little under a second; the rest of the time lets the crate
  // settle.
  Seconds(2.5);
  EXPECT_THAT(crate->transform()->position().y, FloatNear(0.5f, 0.03f));
}

// Made kinematic, a body stops and keeps its place; made dynamic again, it moves on from there
// with the velocity it is given, whether that is set before or after the switch.
class KinematicSwitch : public Body, public ::testing::WithParamInterface<bool> {};

TEST_P(KinematicSwitch, StopsInPlaceThenMovesOnWithTheGivenVelocity) {
  const bool velocityFirst = GetParam();
  Rigidbody* crate = nullptr;
  LoadBuiltScene([&] { crate = Crate({0, 20, 0}); });
  Frames(1);
  // The fall gives the crate a downward speed of about 4.9, so there is something for the switch
  // to stop.
  Seconds(0.5);
  crate->SetIsKinematic(true);
  const Vector3 held = crate->transform()->position();
  Seconds(1);
  EXPECT_EQ(crate->transform()->position(), held);
  EXPECT_EQ(crate->velocity(), Vector3(0, 0, 0));

  // Given while the body is still kinematic, the velocity must outlast the switch to dynamic; the
  // other order sets it on a body that already moves freely.
  if (velocityFirst) crate->SetVelocity({3, 0, 0});
  crate->SetIsKinematic(false);
  if (!velocityFirst) crate->SetVelocity({3, 0, 0});
  Seconds(0.5);
  const Vector3 p = crate->transform()->position();
  // 3 units a second for half a second make 1.5. Had the old fall speed of about 4.9 come back,
  // the drop would be some 2.4 units deeper than 1.27.
  EXPECT_THAT(p.x, FloatNear(held.x + 1.5f, 0.05f));
  EXPECT_THAT(p.y, FloatNear(held.y - 1.27f, 0.05f)) << "it falls from where it was held, from rest";
}

INSTANTIATE_TEST_SUITE_P(Order, KinematicSwitch, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "VelocityFirst" : "SwitchFirst"; });

TEST_F(Body, KinematicBodyFollowsItsTransform) {
  Rigidbody* post = nullptr;
  LoadBuiltScene([&] {
    post = Crate({0, 0, 0});
    post->SetIsKinematic(true);
  });
  Frames(2);
  post->transform()->SetPosition({4, 1, 0});
  // One frame is enough to carry the transform's new place over to the body, where the raycast
  // finds it: centre 1 plus half a unit gives a top of 1.5.
  Frames(1);
  EXPECT_EQ(post->position(), Vector3(4, 1, 0));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({4, 5, 0}, Vec3::down, hit));
  EXPECT_EQ(hit.collider, post->GetComponent<Collider>());
  EXPECT_THAT(hit.point.y, FloatNear(1.5f, 1e-3f));
}

TEST_F(Body, ABodyAddedLaterTakesInTheCollidersBelowItAndReleasesThemWhenRemoved) {
  GameObject* crate = nullptr;
  LoadBuiltScene([&] {
    Ground();
    crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 3, 0});
    GameObject* lid = GameObject::Create("Lid", crate->transform());
    // The crate's top is 0.5 above its centre, so a lid 0.2 thick at 0.6 sits flush on it.
    lid->transform()->SetLocalPosition({0, 0.6f, 0});
    lid->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
    crate->AddComponent<BoxCollider>();
  });
  Frames(1);
  Seconds(0.5);
  // Exact comparison, since without a Rigidbody nothing may write to the transform.
  EXPECT_EQ(crate->transform()->position().y, 3.0f) << "static colliders do not fall";

  auto* rb = crate->AddComponent<Rigidbody>();
  // Both colliders, its own and the child's, belong to the new body as soon as it is added, before
  // a step has run.
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), rb);
  EXPECT_EQ(crate->transform()->Find("Lid")->gameObject()->GetComponent<Collider>()->attachedRigidbody(), rb);
  Seconds(3);
  // Resting on its bottom: the crate's centre 0.5 above the ground, the lid riding along.
  EXPECT_THAT(crate->transform()->position().y, FloatNear(0.5f, 0.03f));

  Object::Destroy(rb);
  // Destroy takes effect during the frame, so the collider is asked about its body only
  // afterwards.
  Frames(1);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  // Lifted into the air, the crate must stay there: with its body gone, the collider is static
  // again.
  crate->transform()->SetPosition({0, 6, 0});
  Seconds(0.5);
  EXPECT_EQ(crate->transform()->position().y, 6.0f);
}

TEST_F(Body, CopiesGetTheirOwnBodies) {
  GameObject* original = nullptr;
  LoadBuiltScene([&] {
    Ground();
    original = Crate({0, 2, 0})->gameObject();
    original->GetComponent<Rigidbody>()->SetMass(5);
  });
  Frames(1);
  // The copy is made 3 units to the side, so the two unit crates cannot touch while they fall.
  GameObject* copy = Object::Instantiate(original, {3, 4, 0}, Quat::Identity());
  auto* a = original->GetComponent<Rigidbody>();
  auto* b = copy->GetComponent<Rigidbody>();
  // The copy has a native body of its own straight away, without waiting for a frame.
  ASSERT_NE(b->nativeBody(), nullptr);
  EXPECT_NE(a->nativeBody(), b->nativeBody());
  EXPECT_EQ(b->mass(), 5.0f);
  Seconds(3);
  EXPECT_THAT(original->transform()->position().y, FloatNear(0.5f, 0.03f));
  EXPECT_THAT(copy->transform()->position(), ::testing::Field(&Vector3::x, FloatNear(3.0f, 0.05f)));
  EXPECT_THAT(copy->transform()->position().y, FloatNear(0.5f, 0.03f));
}

TEST_F(Body, PrimitivesComeWithMatchingColliders) {
  Rigidbody* ball = nullptr;
  LoadBuiltScene([&] {
    GameObject::CreatePrimitive(PrimitiveType::Plane);  // 10 x 10 at y = 0
    GameObject* sphere = GameObject::CreatePrimitive(PrimitiveType::Sphere);
    // The plane reaches 5 units each way from the origin, so (4, 4) is near the corner but still
    // above it.
    sphere->transform()->SetPosition({4, 3, 4});
    ball = sphere->AddComponent<Rigidbody>();
  });
  Frames(1);
  EXPECT_NE(ball->GetComponent<SphereCollider>(), nullptr);
  Seconds(3);
  EXPECT_THAT(ball->transform()->position().y, FloatNear(0.5f, 0.03f)) << "caught near the plane's corner";
}

// A kilometre out, world-space floats carry noise of several hundredths of a millimetre. A body
// moving there keeps the shape it was built with: it stays in the Bullet world under the same
// broadphase entry and, drifting slowly, falls asleep like any other body.
struct LayoutCase {
  const char* label;
  // A plain function pointer, so the lambdas passed as layouts must not capture anything.
  void (*build)(GameObject* go);
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

class FarOut : public Body, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(FarOut, AMovingBodyIsNeverRebuiltAndFallsAsleep) {
  Rigidbody* rb = nullptr;
  LoadBuiltScene([&] {
    GameObject* go = GameObject::Create("Drifter");
    go->transform()->SetPosition({1000, 20, -1000});
    go->transform()->SetEulerAngles({10, 30, 5});
    // The colliders go on before the Rigidbody, which then takes in the finished layout when it is
    // added.
    GetParam().build(go);
    rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
  });
  Frames(1);
  // About 0.37 units a second: slow enough to count as resting, yet the 0.3 units asked for below
  // are covered in under a second.
  rb->SetVelocity({0.3f, 0.1f, -0.2f});
  rb->SetAngularVelocity({0.2f, 0.5f, 0.1f});
  // Bullet gives a new number to each broadphase entry it creates. A body taken out of the world
  // and added again would therefore show a different one.
  const int entry = rb->nativeBody()->getBroadphaseHandle()->getUid();
  const Vector3 start = rb->transform()->position();
  Seconds(4);
  EXPECT_GT(Vec3::Distance(start, rb->transform()->position()), 0.3f) << "it drifted before it slept";
  EXPECT_EQ(rb->nativeBody()->getBroadphaseHandle()->getUid(), entry) << "taken out of the world and put back";
  EXPECT_TRUE(rb->IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FarOut,
    ::testing::Values(LayoutCase{"BoxAbovePivot", [](GameObject* go) { go->AddComponent<BoxCollider>()->SetCenter({0, 0.5f, 0.2f}); }},
                      LayoutCase{"BoxAndTurnedChildSphere",
                                 [](GameObject* go) {
                                   go->AddComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
                                   GameObject* child = GameObject::Create("Lamp", go->transform());
                                   child->transform()->SetLocalPosition({0.5f, 1.2f, -0.3f});
                                   child->transform()->SetLocalEulerAngles({0, 40, 0});
                                   child->AddComponent<SphereCollider>()->SetCenter({0, 0.1f, 0.2f});
                                 }},
                      LayoutCase{"ScaledCapsule",
                                 [](GameObject* go) {
                                   // An uneven scale, so the shape has to be derived from three
                                   // different factors while the body is also turned.
                                   go->transform()->SetLocalScale({1.3f, 0.7f, 2.1f});
                                   go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0.2f});
                                 }}),
    [](const auto& info) { return std::string(info.param.label); });

// Moving or scaling the object of a body's child collider reshapes the body at the next step.
TEST_F(Body, ChildCollidersMovedOrScaledByTheirTransformsReshapeTheBody) {
  Rigidbody* rb = nullptr;
  Transform* lid = nullptr;
  LoadBuiltScene([&] {
    GameObject* go = GameObject::Create("Crate");
    go->transform()->SetPosition({1000, 0, -1000});
    go->AddComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
    lid = GameObject::Create("Lid", go->transform())->transform();
    lid->SetLocalPosition({0, 1.1f, 0});
    lid->gameObject()->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
    rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
  });
  Frames(1);
  // A miss gives -1, which none of the expected heights comes near.
  auto top = [] {
    RaycastHit hit;
    return Physics::Raycast({1000, 10, -1000}, Vec3::down, hit) ? hit.point.y : -1.0f;
  };
  // The lid's centre of 1.1 plus half its thickness of 0.2 gives 1.2. Scaled by three it is 0.6
  // thick, so its top is 1.1 + 0.3 = 1.4, and raised to 2.1 it reaches 2.4.
  EXPECT_THAT(top(), FloatNear(1.2f, 1e-3f));
  const Vector3 before = rb->centerOfMass();
  lid->SetLocalScale({1, 3, 1});
  Frames(1);
  EXPECT_THAT(top(), FloatNear(1.4f, 1e-3f)) << "the lid is three times as thick";
  // The lid's own centre has not moved, so the common centre rises because the larger lid now
  // weighs more in it.
  EXPECT_GT(rb->centerOfMass().y, before.y);
  lid->SetLocalPosition({0, 2.1f, 0});
  Frames(1);
  EXPECT_THAT(top(), FloatNear(2.4f, 1e-3f)) << "the lid rose by a metre";
}

TEST_F(Body, TheSameInputsGiveTheSameResults) {
  auto run = [&] {
    std::vector<Rigidbody*> crates;
    LoadBuiltScene([&] {
      Ground();
      for (int i = 0; i < 6; ++i) {
        // Spaced 1.1 apart, the unit crates start without overlap. The sideways offsets and turns
        // make the stack collide unevenly, so that a small difference between runs would show.
        Rigidbody* c = Crate({0.3f * static_cast<float>(i % 2), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 3)});
        c->transform()->SetEulerAngles({0, 17.0f * static_cast<float>(i), 0});
        crates.push_back(c);
      }
    });
    Frames(1);
    Seconds(3);
    std::vector<Vector3> out;
    // Positions are copied out by value, because the crates do not outlive the restart.
    for (Rigidbody* c : crates) out.push_back(c->transform()->position());
    return out;
  };
  const std::vector<Vector3> first = run();
  Restart();
  const std::vector<Vector3> second = run();
  // Compared exactly, without a tolerance: the two runs must agree to the last bit of each
  // coordinate.
  EXPECT_EQ(first, second);
}

}  // namespace
