// The step under many walkers (kinematic bodies carrying triggers that sense moving bodies only):
// walkers standing still, stepping, jumping and growing still meet what they should, and the step
// run on several threads gives the same run as on one.
#include "ContactLog.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WorkerPool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <gmock/gmock.h>

#include <sstream>

using namespace engine;
using namespace sirens::testing;

namespace {

constexpr float kStep = 0.02f;

void Ground() {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
}

// A pedestrian's body: a kinematic body without solid parts, carrying its capsule trigger.
Transform* Walker(const std::string& name, const Vector3& at) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetIsTrigger(true);
  capsule->SetSensesMovingBodiesOnly(true);
  go->AddComponent<ContactLog>();
  return go->transform();
}

Rigidbody* Crate(const Vector3& at) {
  GameObject* go = GameObject::Create("Crate");
  go->transform()->SetPosition(at);
  go->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
  return go->AddComponent<Rigidbody>();
}

void Steps(int n) {
  for (int i = 0; i < n; ++i) PhysicsSystem::Get().FixedStep(kStep);
}

class WalkerStep : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Contacts().clear();
  }
  void TearDown() override {
    WorkerPool::Instance().SetThreads(1);
    EngineFixture::TearDown();
  }
};

// What a walker does after standing beside a crate that has come to rest and gone to sleep.
enum class Move { StandStill, StepCloser, StepOnto, JumpOnto, Grow };

struct WalkerCase {
  const char* label;
  Move move;
  bool meets;  // whether the walker's trigger is entered by the crate
};

void PrintTo(const WalkerCase& c, std::ostream* out) { *out << c.label; }

class StillWalker : public WalkerStep, public ::testing::WithParamInterface<WalkerCase> {};

TEST_P(StillWalker, MeetsASleepingCrateExactlyWhenItsCapsuleReachesIt) {
  Transform* walker = nullptr;
  Rigidbody* crate = nullptr;
  LoadBuiltScene([&] {
    Ground();
    crate = Crate({0, 0.3f, 0});
    walker = Walker("Walker", {2, 0, 0});
  });
  Frames(1);
  Steps(200);  // the crate rests and sleeps; the walker's bounds stand still
  ASSERT_TRUE(crate->IsSleeping());
  ASSERT_EQ(CountOf("Walker TriggerEnter Crate"), 0);
  switch (GetParam().move) {
    case Move::StandStill: break;
    case Move::StepCloser: walker->SetPosition({0.95f, 0, 0}); break;
    case Move::StepOnto:
      for (int i = 0; i < 25; ++i) {
        walker->SetPosition(walker->position() - Vector3(0.08f, 0, 0));
        Steps(1);
      }
      break;
    case Move::JumpOnto: walker->SetPosition({0.1f, 0, 0.1f}); break;
    case Move::Grow: walker->SetLocalScale({6, 1, 6}); break;
  }
  Steps(5);
  EXPECT_EQ(CountOf("Walker TriggerEnter Crate"), GetParam().meets ? 1 : 0);
  // Queries find the capsule where it now is.
  RaycastHit hit;
  const Vector3 probe = walker->position() + Vector3(-3, 1, 0);
  ASSERT_TRUE(Physics::Raycast(probe, Vec3::right, hit, 10, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.transform(), walker);
  EXPECT_EQ(hit.rigidbody(), walker->gameObject()->GetComponent<Rigidbody>());
}

INSTANTIATE_TEST_SUITE_P(Moves, StillWalker,
                         ::testing::Values(WalkerCase{"StandsStill", Move::StandStill, false},
                                           WalkerCase{"StepsCloseWithoutTouching", Move::StepCloser, false},
                                           WalkerCase{"WalksOntoIt", Move::StepOnto, true},
                                           WalkerCase{"JumpsOntoIt", Move::JumpOnto, true},
                                           WalkerCase{"GrowsOverIt", Move::Grow, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// What is done to a kinematic body that has been pushed along and then stood still for a while.
enum class Touch { Nothing, SetNativeVelocity, PushAgain };

struct StopCase {
  const char* label;
  Touch touch;
  float speedAfter;  // its speed after the next step, which the step makes from its move
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.label; }

class StoppedBody : public WalkerStep, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedBody, GetsTheVelocityOfItsLastMove) {
  Rigidbody* body = nullptr;
  LoadBuiltScene([&] {
    Ground();
    body = Walker("Walker", {0, 0, 0})->gameObject()->GetComponent<Rigidbody>();
  });
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    body->MovePosition({0.02f * static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-3f);
  Steps(20);
  EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
  switch (GetParam().touch) {
    case Touch::Nothing: break;
    case Touch::SetNativeVelocity: body->nativeBody()->setLinearVelocity(btVector3(3, 0, 0)); break;
    case Touch::PushAgain: body->MovePosition(body->position() + Vector3(0, 0, 0.04f)); break;
  }
  Steps(1);
  EXPECT_NEAR(Vec3::Magnitude(body->velocity()), GetParam().speedAfter, 1e-3f);
  Steps(1);
  EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Touches, StoppedBody,
                         ::testing::Values(StopCase{"LeftAlone", Touch::Nothing, 0},
                                           StopCase{"GivenAVelocityThroughBullet", Touch::SetNativeVelocity, 0},
                                           StopCase{"PushedAgain", Touch::PushAgain, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

// Four thousand walkers, some stepping and turning, some standing, one growing; crates sliding
// through them; a kinematic box driving among the crates; a static post moved. The run's every
// observable (callbacks, poses, velocities, query hits) as text.
std::string CrowdRun(int threads) {
  std::vector<Transform*> walkers;
  std::vector<Rigidbody*> crates;
  Transform* post = nullptr;
  Transform* van = nullptr;
  {
    GameObject* go = GameObject::Create("Post");
    go->transform()->SetPosition({-3, 0.5f, -3});
    go->AddComponent<BoxCollider>();
    post = go->transform();
  }
  for (int i = 0; i < 4200; ++i)  // enough for several chunks of every parallel pass
    walkers.push_back(Walker("Walker" + std::to_string(i),
                             {1.1f * static_cast<float>(i % 60 - 30), 0, 1.1f * static_cast<float>(i / 60 - 12)}));
  for (int i = 0; i < 4; ++i) crates.push_back(Crate({-14.0f, 0.3f, 3.3f * static_cast<float>(i - 2)}));
  {
    GameObject* go = GameObject::Create("Van");
    go->transform()->SetPosition({-16, 0.6f, 8});
    go->AddComponent<BoxCollider>()->SetSize({2, 1.2f, 1});
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<ContactLog>();
    van = go->transform();
  }
  WorkerPool::Instance().SetThreads(threads);
  std::ostringstream out;
  std::vector<Collider*> near;
  std::vector<RaycastHit> swept;
  for (int step = 0; step < 80; ++step) {
    for (size_t i = 0; i < walkers.size(); ++i) {
      if (i % 3 == 0) continue;  // standing
      const float sign = (step / 30) % 2 ? -1.0f : 1.0f;
      walkers[i]->SetPosition(walkers[i]->position() + Vector3(0.02f * sign, 0, i % 2 ? 0.01f : -0.01f));
      if (i % 3 == 2) walkers[i]->Rotate({0, 3.0f, 0});
    }
    if (step == 40) walkers[7]->SetLocalScale({3, 1, 3});
    if (step == 60) post->SetPosition({-3, 0.5f, 3});
    van->SetPosition(van->position() + Vector3(0.1f, 0, 0));
    for (Rigidbody* c : crates) c->SetVelocity({4, c->velocity().y, 0});
    PhysicsSystem::Get().FixedStep(kStep);
    for (Rigidbody* c : crates) {
      const Vector3 p = c->transform()->position(), v = c->velocity();
      out << p.x << ' ' << p.y << ' ' << p.z << ' ' << v.x << ' ' << v.y << ' ' << v.z << '\n';
      Physics::OverlapSphereNonAlloc(p, 1.0f, near, Physics::AllLayers, QueryTriggerInteraction::Collide);
      for (const Collider* n : near) out << n->gameObject()->name << ' ';
      Physics::SphereCastNonAlloc(p, 0.3f, Vec3::right, swept, 2.0f, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Collide);
      for (const RaycastHit& h : swept) out << h.collider->gameObject()->name << '@' << h.distance << ' ';
      out << '\n';
    }
    for (size_t i = 0; i < walkers.size(); i += 5) {
      const auto* rb = walkers[i]->gameObject()->GetComponent<Rigidbody>();
      const Vector3 v = rb->velocity(), w = rb->angularVelocity();
      out << v.x << ' ' << v.z << ' ' << w.x << ' ' << w.y << ' ' << w.z << ' ';
    }
    out << '\n';
  }
  for (const std::string& line : Contacts()) out << line << '\n';
  return out.str();
}

TEST_F(WalkerStep, ACrowdStepsTheSameOnOneThreadAndOnSeveral) {
  std::string one, several;
  LoadBuiltScene([] { Ground(); });
  Frames(1);
  one = CrowdRun(1);
  const size_t calls = Contacts().size();
  Contacts().clear();
  Restart();
  LoadBuiltScene([] { Ground(); });
  Frames(1);
  several = CrowdRun(4);
  EXPECT_GT(calls, 10u);  // the crates and the van met walkers on the way
  EXPECT_EQ(one, several);
}

}  // namespace
