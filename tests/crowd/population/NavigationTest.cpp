// Locomotion: the agent's first-frame settings, the animation parameters and the pull-back of
// the plan, the side step on contact, the off-mesh recovery and the way back for an agent that
// lost the mesh, resuming, and a vehicle knocking a pedestrian.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

#include <gtest/gtest.h>

namespace {

using crowd::GajoCitizen;
using crowd::Navigation;
using engine::Vector2;
using engine::Vector3;
namespace Vec3 = engine::Vec3;
using Mode = Navigation::LocomotionMode;

// Fixture for driving a citizen's navigation in small, controlled steps. Walker() supplies a
// walking citizen with a path ahead; the tests then set the agent's plan, velocity or position by
// hand and call Update() or FixedUpdate() directly, so that one step can be judged alone. Tests of
// recovery, resuming and the truck let whole frames run instead. podeAndar is the flag shared by
// the two updates, and many checks read it.
class Locomotion : public sirens::testing::CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    UseAnchors({{0, 0, 20}});
  }
  // A citizen at p facing +z, past its first frame, with a path to the far end of the ground.
  GajoCitizen* Walker(const Vector3& p = {0, 0, 0}) {
    GajoCitizen* c = Citizen(p);
    // The first frame applies the agent's settings; target and walking state are set only after
    // it.
    Frames(1);
    c->walker->target({0, 0, 25});
    Nav(*c).startWalking();
    Frames(2);
    // The frames above may have moved and turned the body. Putting it back gives the tests a known
    // pose while the path stays.
    c->transform()->SetPositionAndRotation(p, engine::Quat::Identity());
    return c;
  }
  // Puts the plan where the body-space displacement d would take it, with smoothDeltaPosition
  // already at d, and runs one per-frame update.
  static void UpdateWithDisplacement(GajoCitizen& c, Vector2 d) {
    Navigation& nav = Nav(c);
    const engine::Transform* t = c.transform();
    // d.x is measured along the body's right and d.y along its forward direction, so the plan lies
    // where the body's heading puts it.
    Agent(c).SetNextPosition(t->position() + t->right() * d.x + t->forward() * d.y);
    // With the smoothed value already at d, blending it with the new displacement d still gives d,
    // and the result does not depend on earlier frames.
    nav.smoothDeltaPosition = d;
    // Starts true, so that a false after the update is known to come from Update() itself.
    nav.podeAndar = true;
    nav.Update();
  }
  // A seed whose first draw of an integer in [0, 100) is k.
  static uint32_t SeedDrawing(int k) {
    // The trial draw uses up the number, so the caller must set the returned seed again before
    // running the code under test. k has to lie in 0 to 99, or the search does not end.
    for (uint32_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if (engine::Random::Range(0, 100) == k) return seed;
    }
  }
  // Triggers are read like booleans: true from the moment they are set until they are reset or
  // consumed.
  static bool Trigger(const GajoCitizen& c, const char* name) { return c.anim->GetBool(name); }
};

TEST_F(Locomotion, TheFirstFrameSetsTheAgentUp) {
  GajoCitizen* c = Citizen({0, 0, 0});
  Frames(1);
  const engine::NavMeshAgent& a = Agent(*c);
  const Navigation& nav = Nav(*c);
  EXPECT_FLOAT_EQ(a.baseOffset(), -0.1f);
  EXPECT_FLOAT_EQ(a.speed(), 4);
  EXPECT_FLOAT_EQ(a.angularSpeed(), 20);
  EXPECT_FLOAT_EQ(a.acceleration(), 8);
  EXPECT_FLOAT_EQ(a.stoppingDistance(), 0.625f);
  EXPECT_FALSE(a.updatePosition()) << "root motion moves the body";
  EXPECT_TRUE(a.updateRotation());
  EXPECT_EQ(a.obstacleAvoidanceType(), engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
  EXPECT_FLOAT_EQ(nav.RAIO, 0.5f);
  EXPECT_FLOAT_EQ(nav.VELOCIDADE_MINIMA, 0.001f);
  EXPECT_FLOAT_EQ(nav.VELOCIDADE_MINIMA_VEZES2, 0.002f);
  EXPECT_FLOAT_EQ(nav.RACIO_ALTURA_RAIO, 0.25f);
  // The numbers fit together: 0.125 is 0.5 × 0.25, and the stopping distance of 0.625 is 0.5 +
  // 0.125.
  EXPECT_FLOAT_EQ(nav.radius, 0.125f);
  EXPECT_EQ(nav.locomotionMode, Mode::MODE_STOPPED);
}

// The planned displacement per second sets the walk's playback speed and whether it walks.
TEST_F(Locomotion, TheWalksPlaybackFollowsThePlannedSpeed) {
  struct Case {
    float speed;  // planned displacement per second, forward
    float playback;
    bool walk;
  };
  // The first two speeds lie on either side of the minimum of 0.001, where walking starts. The
  // last two play at half the speed: 0.3 gives 0.15 and 2.0 gives 1. The slow ones are held at
  // 0.05 and 0.1 instead of nearly freezing the animation.
  const Case cases[] = {{0.0005f, 0.05f, false}, {0.0015f, 0.1f, true}, {0.3f, 0.15f, true}, {2.0f, 1, true}};
  GajoCitizen* c = Walker();
  const float dt = engine::Time::deltaTime();
  for (const Case& k : cases) {
    // Speeds are per second but a plan is per frame, hence the factor dt.
    UpdateWithDisplacement(*c, {0, k.speed * dt});
    EXPECT_NEAR(c->anim->speed, k.playback, 1e-6f) << k.speed;
    EXPECT_EQ(c->anim->GetBool("walk"), k.walk) << k.speed;
    EXPECT_NEAR(c->anim->GetFloat("vely"), k.speed, k.speed * 0.05f) << k.speed;
    EXPECT_FALSE(Nav(*c).podeAndar) << "a displacement this small is a side step on the spot";
  }
}

TEST_F(Locomotion, APlanTooFarAheadIsPulledBackTowardsTheBody) {
  GajoCitizen* c = Walker();
  UpdateWithDisplacement(*c, {0, 0.8f});
  const Vector3 ahead = Agent(*c).nextPosition() - c->transform()->position();
  // Of the 0.8 lead only 9 % remains, about 0.07. Without the pull-back the agent would run away
  // from a body that root motion moves on its own.
  EXPECT_NEAR(Vec3::Dot(ahead, Vec3::forward), 0.8f * 0.09f, 0.01f);
  EXPECT_TRUE(Nav(*c).podeAndar);
}

TEST_F(Locomotion, APedestrianInTheWaySendsTheBodyAsideByFifteenDegrees) {
  GajoCitizen* a = Walker();
  GajoCitizen* b = Citizen({0, 0, 0.6f});
  b->transform()->SetRotation(engine::Quat::Euler(0, 180, 0));  // facing a
  // The second pedestrian was placed by its transform; physics has to take over that pose before
  // FixedUpdate() can find it there.
  engine::Physics::SyncTransforms();
  Vector3 step[2];
  // Two neighbouring draws that turn the step to opposite sides.
  for (int k : {10, 11}) {
    Navigation& nav = Nav(*a);
    // Triggers left from the previous round would make both sides read as set and spoil the check
    // for exactly one.
    a->anim->ResetTrigger("step_left");
    a->anim->ResetTrigger("step_right");
    Agent(*a).SetVelocity({0, 0, 1});
    engine::Random::InitState(SeedDrawing(k));
    nav.FixedUpdate();
    EXPECT_FALSE(nav.podeAndar) << k;
    const Vector3 v = Agent(*a).velocity();
    step[k - 10] = {v.x, 0, v.z};
    // 2 × 0.5 × 0.02 × 0.9 = 0.018, with 0.02 as the length of a physics step.
    EXPECT_NEAR(Vec3::Magnitude(v), 2 * 0.5f * 0.02f * 0.9f, 1e-5f) << "two radii per second, for 0.9 of a step";
    EXPECT_LT(v.z, 0) << "away from the pedestrian ahead";
    EXPECT_NE(Trigger(*a, "step_left"), Trigger(*a, "step_right")) << "one step to a side";
  }
  // 10 turns by −15°, 11 by +15°.
  EXPECT_NEAR(Vec3::SignedAngle(step[0], step[1], Vec3::up), 30.0f, 0.01f);

  // Another layer, or the same name, is no reason to step aside.
  b->gameObject()->layer = 0;
  Nav(*a).FixedUpdate();
  // The flag was false after the side steps, so FixedUpdate() itself sets it back to true once
  // nothing stands in the way.
  EXPECT_TRUE(Nav(*a).podeAndar);
  // The layer is restored first, so that the equal name alone explains the next result. Names
  // otherwise differ by the appended id.
  b->gameObject()->layer = a->gameObject()->layer;
  b->gameObject()->name = a->gameObject()->name;
  Nav(*a).FixedUpdate();
  EXPECT_TRUE(Nav(*a).podeAndar);
}

TEST_F(Locomotion, ABodyOffTheMeshIsPutOnTheEdgeNearestItsAgent) {
  GajoCitizen* c = Walker();
  Navigation& nav = Nav(*c);
  // The ground ends at 30, so the body stands 15 outside it while its agent is left behind.
  c->transform()->SetPosition({45, 0, 0});  // off the 60 × 60 ground
  nav.podeAndar = true;
  nav.Update();
  engine::NavMeshHit hit;
  EXPECT_TRUE(engine::NavMesh::SamplePosition(c->transform()->position(), hit, 0.05f, engine::NavMesh::AllAreas));
  EXPECT_LT(Vec3::Distance(c->transform()->position(), Agent(*c).nextPosition()), 30.0f);
  EXPECT_EQ(nav.indexListaCorrigidos, 1);
  // The record holds the corrected position, not the point outside the mesh, and the index moves
  // on to the next slot.
  EXPECT_EQ(nav.listaPontosCorrigidos[0], c->transform()->position());
}

TEST_F(Locomotion, FiveRecoveriesOnOnePointMarkThePedestrianOutsideTheMesh) {
  for (bool samePoint : {true, false}) {
    GajoCitizen* c = Walker({samePoint ? 0.0f : 5.0f, 0, 0});
    Navigation& nav = Nav(*c);
    for (int n = 0; n < 5; ++n) {
      // Warping first gives every recovery another place, from (5, 0, 0) to (9, 0, 8). Without it
      // the five corrected points coincide, and that repetition is what marks a pedestrian as
      // outside.
      if (!samePoint) Agent(*c).Warp({5.0f + n, 0, 2.0f * n});
      nav.fixThoseOutsideNavmesh();
    }
    EXPECT_EQ(nav.locomotionMode == Mode::OUTSIDE_NAVMESH, samePoint) << samePoint;
    // A copy, so that the comparison after the sixth call shows the old entries untouched although
    // the index is back at 0.
    const auto recorded = nav.listaPontosCorrigidos;
    nav.fixThoseOutsideNavmesh();
    EXPECT_EQ(nav.indexListaCorrigidos, 0) << "the sixth is not recorded and the record starts over";
    EXPECT_EQ(nav.listaPontosCorrigidos, recorded);
  }
}

TEST_F(Locomotion, APedestrianWhoseAgentLostTheMeshIsBroughtBackAndTheGameGoesOn) {
  GajoCitizen* c = Citizen({80, 0, 80});  // too far from the mesh for its agent to be placed
  Frames(1);
  // Guards the premise: had the agent been placed after all, the recovery below would prove
  // nothing.
  ASSERT_FALSE(Agent(*c).isOnNavMesh());
  Navigation& nav = Nav(*c);
  nav.startWalking();
  Frames(5);
  EXPECT_TRUE(Agent(*c).isOnNavMesh());
  engine::NavMeshHit hit;
  EXPECT_TRUE(engine::NavMesh::SamplePosition(c->transform()->position(), hit, 1.0f, engine::NavMesh::AllAreas));
  EXPECT_FALSE(engine::Application::isQuitRequested());
  Agent(*c).enabled();
  // The agent is switched off during the move, so that switching it on again has to place it anew,
  // too far from the mesh. This second loss shows that the recovery repeats while the message does
  // not.
  c->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
  c->transform()->SetPosition({80, 0, 80});
  c->GetComponent<engine::NavMeshAgent>()->SetEnabled(true);
  Frames(5);
  EXPECT_EQ(log.Count("Please define a navmesh! / Place the population anchors on the soil"), 1) << "logged once";
  EXPECT_TRUE(Agent(*c).isOnNavMesh());
}

TEST_F(Locomotion, AStoppedCitizenThatIsFreeWalksAgainOnTheNextFrame) {
  GajoCitizen* c = Walker();
  GajoCitizen* partner = Citizen({1, 0, 0});
  Nav(*c).stopMoving();
  // Either handler setting is restored by hand: clearing the interaction flag alone is enough to
  // free the citizen, although the partner stays set.
  c->behavior->Interacao()->isInteracting = true;
  c->behavior->Interacao()->interactingPartner(partner);
  Frames(1);
  EXPECT_EQ(Nav(*c).locomotionMode, Mode::MODE_STOPPED) << "not while it interacts";
  c->behavior->Interacao()->isInteracting = false;
  Nav(*c).podeAndar = true;  // as the last physics step while it walked left it
  Frames(1);
  EXPECT_EQ(Nav(*c).locomotionMode, Mode::MODE_WALKING);
}

TEST_F(Locomotion, ADestinationRightBehindMakesTheBodyStepRoundFirst) {
  GajoCitizen* c = Walker();
  c->walker->target({0, 0, -20});
  // Gives the agent a frame to take up the path to the new target, 180° behind the heading that is
  // restored below.
  Frames(1);
  Navigation& nav = Nav(*c);
  // Stopped again so that Update() has to resume the walk itself; the turning step belongs to that
  // resumption.
  nav.stopMoving();
  c->transform()->SetRotation(engine::Quat::Identity());
  c->anim->ResetTrigger("step_left");
  nav.podeAndar = true;
  nav.Update();
  EXPECT_TRUE(nav.moving());
  EXPECT_TRUE(Trigger(*c, "step_left"));
}

// A truck driven into a pedestrian pushes it along without losing its speed; the pedestrian
// stands up once at rest and comes back to the mesh.
TEST_F(Locomotion, ATruckKnocksAPedestrianWhoStandsUpAndComesBack) {
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const vehicle::VehicleModel* model = catalog.Find("Fire Engine");
  ASSERT_NE(model, nullptr);
  vehicle::VehicleController* truck = vehicle::VehicleFactory::Build(*model, {0, 0.3f, -25});
  GajoCitizen* c = Citizen({0, 0, 0});
  Frames(1);
  const Vector3 stood = c->transform()->position();
  engine::Input::FeedKey(engine::KeyCode::W, true);
  float before = 0;
  // Runs until the hit, at most until 15 s of engine time. Since the speed is read before each
  // frame, before ends up as the truck's speed just ahead of the impact.
  while (!Nav(*c).isKnocked && engine::Time::time() < 15) {
    before = truck->speed();
    Frames(1);
  }
  ASSERT_TRUE(Nav(*c).isKnocked) << "hit by the truck";
  // While knocked, the body is handed to the physics: no longer kinematic, and its capsule solid
  // instead of a trigger. Both must be undone after standing up, or walking pedestrians would
  // block vehicles.
  EXPECT_FALSE(c->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(c->GetComponent<engine::CapsuleCollider>()->isTrigger());
  Seconds(0.3);
  EXPECT_GT(truck->speed(), 0.8f * before) << "the truck is not stopped by the pedestrian";
  // The throttle is released so that the truck does not go on driving under power while the
  // pedestrian comes to rest.
  engine::Input::FeedKey(engine::KeyCode::W, false);
  EXPECT_GT(Vec3::Distance(c->transform()->position(), stood), 2.0f) << "pushed";

  // Leaves time for coming to rest, standing up and returning to the mesh, which follow one
  // another.
  Seconds(6);
  EXPECT_FALSE(Nav(*c).isKnocked);
  EXPECT_TRUE(c->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(c->GetComponent<engine::CapsuleCollider>()->isTrigger());
  // A dot product above 0.999 allows a tilt of about 2.5°.
  EXPECT_GT(Vec3::Dot(c->transform()->up(), Vec3::up), 0.999f) << "upright";
  engine::NavMeshHit hit;
  EXPECT_TRUE(engine::NavMesh::SamplePosition(c->transform()->position(), hit, 1.0f, engine::NavMesh::AllAreas));
}

}  // namespace
