// The physics step under a pedestrian crowd: kinematic capsules moved by their transforms each
// step, with dynamic bodies among them; the same walkers as triggers, plain and sensing moving
// bodies only, by the thousand and by the ten thousand; the per-pedestrian queries (a sphere sweep
// and a ray); and the step of sliding dynamic bodies near the origin against the same a kilometre out.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/WorkerPool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

#include <string>

using namespace engine;

namespace {


// How a pedestrian's capsule is made: solid, a trigger, or a trigger sensing moving bodies only.
enum class Capsule { Solid, Trigger, MovingOnly };

// A ground, `capsules` kinematic pedestrians on a grid (spacing apart; 1 makes neighbours touch)
// and `crates` dynamic boxes resting among them.
std::vector<Transform*> Crowd(int capsules, int crates, float spacing, Capsule kind = Capsule::Solid) {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  std::vector<Transform*> walkers;
  const int side = 32;
  for (int i = 0; i < capsules; ++i) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition({spacing * static_cast<float>(i % side - side / 2), 0, spacing * static_cast<float>(i / side - side / 2)});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotationY);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    capsule->SetIsTrigger(kind != Capsule::Solid);
    capsule->SetSensesMovingBodiesOnly(kind == Capsule::MovingOnly);
    walkers.push_back(go->transform());
  }
  for (int i = 0; i < crates; ++i) {
    GameObject* go = GameObject::Create("Crate");
    go->transform()->SetPosition({spacing * (static_cast<float>(i % 10) - 4.5f) + 0.5f * spacing, 0.5f, spacing * (static_cast<float>(i / 10) - 2.5f)});
    go->AddComponent<BoxCollider>()->SetSize({0.6f, 1, 0.6f});
    go->AddComponent<Rigidbody>();
  }
  PhysicsSystem::Get().FixedStep(0.02f);
  return walkers;
}

// Fixed steps of walkers made by Crowd, every pedestrian having stepped 2 cm along its own
// heading before each.
void StepWalkers(benchmark::State& state, std::vector<Transform*> walkers) {
  int tick = 0;
  for (auto _ : state) {
    const float dir = (tick++ / 50) % 2 ? -0.02f : 0.02f;  // back and forth over a second
    for (size_t i = 0; i < walkers.size(); ++i)
      walkers[i]->SetLocalPosition(walkers[i]->localPosition() + Vector3(i % 2 ? dir : 0, 0, i % 2 ? 0 : dir));
    PhysicsSystem::Get().FixedStep(0.02f);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  sirens::bench::StartScene("PhysicsBench");
  const float spacing = state.range(2) ? 1.0f : 3.0f;
  StepWalkers(state, Crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), spacing));
  state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"kinematic", "dynamic", "touching"})
    ->Args({0, 0, 0})
    ->Args({0, 50, 0})
    ->Args({1000, 50, 0})
    ->Args({1000, 50, 1})
    ->Unit(benchmark::kMicrosecond);

// The step of 1,000 touching walkers whose capsules are triggers (as the crowd's walk) among 50
// crates: plain triggers pair with the ground and every neighbour, triggers sensing moving bodies
// only with the crates alone.
void BM_WalkerTriggers(benchmark::State& state) {
  sirens::bench::StartScene("PhysicsBench");
  StepWalkers(state, Crowd(1000, 50, 1.0f, state.range(0) ? Capsule::MovingOnly : Capsule::Trigger));
  state.SetItemsProcessed(state.iterations() * 1050);
}
BENCHMARK(BM_WalkerTriggers)->ArgName("movingOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The step of a city's walkers: `walkers` riders (triggers sensing moving bodies only, as the
// crowd's) among 50 crates, every one moved before each step or all standing still, on `threads`
// threads.
void BM_Riders(benchmark::State& state) {
  sirens::bench::StartScene("PhysicsBench");
  std::vector<Transform*> walkers = Crowd(static_cast<int>(state.range(0)), 50, 1.0f, Capsule::MovingOnly);
  WorkerPool::Instance().SetThreads(static_cast<int>(state.range(2)));  // after the boot, which sizes the pool
  if (state.range(1))
    StepWalkers(state, walkers);
  else
    for (auto _ : state) PhysicsSystem::Get().FixedStep(0.02f);
  state.SetItemsProcessed(state.iterations() * (state.range(0) + 50));
}
void RiderCases(benchmark::internal::Benchmark* b) {
  for (int moving : {0, 1}) b->Args({10000, moving, 1});
  if (SystemInfo::processorCount() > 1) b->Args({10000, 1, SystemInfo::processorCount()});
}
BENCHMARK(BM_Riders)->ArgNames({"walkers", "moving", "threads"})->Apply(RiderCases)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What each pedestrian asks of physics per step: a short sphere sweep ahead and a probe ray.
void BM_PedestrianQueries(benchmark::State& state) {
  sirens::bench::StartScene("PhysicsBench");
  std::vector<Transform*> walkers = Crowd(static_cast<int>(state.range(0)), 0, 1.5f);
  std::vector<RaycastHit> hits;
  size_t total = 0;
  for (auto _ : state) {
    for (Transform* t : walkers) {
      const Vector3 p = t->position();
      total += static_cast<size_t>(Physics::SphereCastNonAlloc(p, 0.25f, Vec3::forward, hits, 0.75f));
      total += Physics::Raycast(p + Vec3::up, Vec3::forward, 0.625f);
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PedestrianQueries)->ArgName("walkers")->Arg(1000)->Unit(benchmark::kMicrosecond);

// One fixed step of 50 crates kept sliding back and forth on a ground `far` metres out along x and z.
// Their colliders sit above their pivots, as most props' do.
void BM_SlidingBodies(benchmark::State& state) {
  sirens::bench::StartScene("PhysicsBench");
  const float far = static_cast<float>(state.range(0));
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({far, -0.5f, far});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  std::vector<Rigidbody*> crates;
  for (int i = 0; i < 50; ++i) {
    GameObject* go = GameObject::Create("Crate");
    go->transform()->SetPosition({far + 3.0f * static_cast<float>(i % 10), 0, far + 3.0f * static_cast<float>(i / 10)});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({0.6f, 1, 0.6f});
    box->SetCenter({0, 0.5f, 0});
    crates.push_back(go->AddComponent<Rigidbody>());
  }
  PhysicsSystem::Get().FixedStep(0.02f);
  int tick = 0;
  for (auto _ : state) {
    const float speed = (tick++ / 50) % 2 ? -1.0f : 1.0f;
    for (Rigidbody* rb : crates) rb->SetVelocity({speed, rb->velocity().y, 0.5f * speed});
    PhysicsSystem::Get().FixedStep(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(crates.size()));
}
BENCHMARK(BM_SlidingBodies)->ArgName("far")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string all = "BM_Riders/walkers:10000/moving:1/threads:" + std::to_string(SystemInfo::processorCount());
  return sirens::bench::RunWithRatios(
      argc, argv,
      {{"BM_PhysicsStep/kinematic:1000/dynamic:50/touching:0", "BM_PhysicsStep/kinematic:0/dynamic:50/touching:0"},
       {"BM_PhysicsStep/kinematic:1000/dynamic:50/touching:1", "BM_PhysicsStep/kinematic:1000/dynamic:50/touching:0"},
       {"BM_PhysicsStep/kinematic:1000/dynamic:50/touching:0", "BM_PhysicsStep/kinematic:0/dynamic:0/touching:0"},
       {"BM_WalkerTriggers/movingOnly:0", "BM_WalkerTriggers/movingOnly:1"},
       {"BM_SlidingBodies/far:1000", "BM_SlidingBodies/far:0"},
       {"BM_Riders/walkers:10000/moving:1/threads:1", "BM_Riders/walkers:10000/moving:0/threads:1"},
       {all, "BM_Riders/walkers:10000/moving:1/threads:1"}});
}
