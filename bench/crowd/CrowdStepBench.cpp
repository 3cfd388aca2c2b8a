// The pedestrian step at scale: a whole headless frame (minds, bodies, animation, physics,
// navigation) of 1,000 and 10,000 citizens on the town, on one core and on all of the machine's,
// with a main camera over the town's middle as in a game (the far agents' avoidance is the cheaper
// one) and without (every agent steers at its own setting, as the floor's do), against the floor: a bare DetourCrowd update of the same citizens' agents with the same settings
// and targets, on one core. Citizens start walking to the point mirrored through the town's middle;
// with minds, their minds take over from their first tick (a second in). Every case warms up for
// the same number of frames and then times a fixed number of them. Counters: "walking" (agents
// moving along a path during the timed frames), "frames/s", and for the frames "heap/citizen"
// (bytes of heap in use per citizen after the warm-up, beyond the town's) and "RSS MB" (the process's
// resident memory after the case). Also the animation step of those frames alone, and the generation
// of 1,000 citizens.
#include "bench/crowd/CrowdTown.h"
#include "bench/support/DetourFloor.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/population/MemoryUse.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/WorkerPool.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCommon.h>

#include <set>
#include <vector>

using namespace engine;
using namespace sirens::bench;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames before timing (paths planned, bodies under way, every mind ticked), and frames timed.
constexpr int kWarmUp = 120, kTimed = 60;

bool Walking(const NavMeshAgent& a) { return a.hasPath() && Vec3::Magnitude(a.velocity()) > 0.1f; }

// n citizens on the town, walking to the points mirrored through its middle, their minds' clocks
// stopped unless minds, under a main camera if camera; the first frame (settings) has run. town is
// the memory in use before the citizens were made.
std::vector<crowd::GajoCitizen*> Walkers(int n, bool minds, bool camera, crowd::MemoryUse* town = nullptr) {
  const GameObject* figure = Population();
  if (camera) CameraOverTheMiddle();
  if (town) *town = crowd::MemoryUse::Now();
  std::vector<crowd::GajoCitizen*> citizens;
  citizens.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    crowd::GajoCitizen* c = MakeCitizen(*figure, SomewhereOnTheGround());
    if (!minds) c->StopCoroutine(c->behavior->dispatcherRoutine);
    citizens.push_back(c);
  }
  Engine::Instance().Frame();  // first-frame settings
  for (crowd::GajoCitizen* c : citizens) {
    c->walker->target(-c->transform()->position());
    c->walker->navigation()->startWalking();
  }
  return citizens;
}

// Whole frames: citizens × minds (0 or 1) × threads × camera (0 or 1).
void BM_PedestrianStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  crowd::MemoryUse before;
  const std::vector<crowd::GajoCitizen*> citizens = Walkers(n, state.range(1) != 0, state.range(3) != 0, &before);
  WorkerPool::Instance().SetThreads(static_cast<int>(state.range(2)));  // after the boot, which sizes the pool
  Engine& engine = Engine::Instance();
  for (int i = 0; i < kWarmUp; ++i) engine.Frame();
  const crowd::MemoryUse after = crowd::MemoryUse::Now();
  int walking = 0;
  for (auto _ : state) {
    engine.Frame();
    state.PauseTiming();
    for (const crowd::GajoCitizen* c : citizens) walking += Walking(*c->walker->navigation()->agent()) ? 1 : 0;
    state.ResumeTiming();
  }
  state.counters["walking"] = static_cast<double>(walking) / static_cast<double>(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  constexpr double kMegabyte = 1024.0 * 1024.0;
  state.counters["heap/citizen"] = (static_cast<double>(after.heap) - static_cast<double>(before.heap)) / n;
  state.counters["RSS MB"] = static_cast<double>(crowd::MemoryUse::Now().resident) / kMegabyte;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The animation step alone within the frames of citizens with minds under the camera: citizens ×
// threads. Each iteration runs a whole frame untimed, then times one more animation step of every
// animator (states, transitions, behaviours, root motion through the citizens' OnAnimatorMove).
void BM_AnimationStep(benchmark::State& state) {
  Walkers(static_cast<int>(state.range(0)), true, true);
  WorkerPool::Instance().SetThreads(static_cast<int>(state.range(1)));
  Engine& engine = Engine::Instance();
  for (int i = 0; i < kWarmUp; ++i) engine.Frame();
  AnimationSystem* animation = engine.GetSystem<AnimationSystem>();
  for (auto _ : state) {
    state.PauseTiming();
    engine.Frame();
    state.ResumeTiming();
    animation->AnimationStep(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same citizens' agents (bodies only, under way for a frame) copied into a bare DetourCrowd.
void BM_DetourFloor(benchmark::State& state) {
  const std::vector<crowd::GajoCitizen*> citizens = Walkers(static_cast<int>(state.range(0)), false, false);
  WorkerPool::Instance().SetThreads(1);
  Engine::Instance().Frame();  // the walks' targets reach the crowd
  std::vector<const NavMeshAgent*> agents;
  for (const crowd::GajoCitizen* c : citizens) agents.push_back(c->walker->navigation()->agent());
  DetourFloor floor;
  if (!floor.Make(agents)) {
    state.SkipWithError("no bare crowd");
    return;
  }
  for (int i = 0; i < kWarmUp; ++i) floor.Step(kFrame);
  int walking = 0;
  for (auto _ : state) {
    floor.Step(kFrame);
    state.PauseTiming();
    for (const dtCrowdAgent* a : floor.records)
      walking += a->targetState == DT_CROWDAGENT_TARGET_VALID && dtVlen(a->vel) > 0.1f;
    state.ResumeTiming();
  }
  state.counters["walking"] = static_cast<double>(walking) / static_cast<double>(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::vector<int> ThreadCounts() {
  const std::set<int> counts = {1, SystemInfo::processorCount()};
  return {counts.begin(), counts.end()};
}

void StepCases(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000}) {
    b->Args({n, 1, 1, 0});  // every agent at its own setting, as the floor's
    for (int threads : ThreadCounts()) b->Args({n, 1, threads, 1});
  }
  b->Args({10000, 0, 1, 0});  // bodies alone: the minds' share
}

BENCHMARK(BM_PedestrianStep)
    ->ArgNames({"citizens", "minds", "threads", "camera"})
    ->Apply(StepCases)
    ->Iterations(kTimed)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationStep)
    ->ArgNames({"citizens", "threads"})
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int n : {1000, 10000})
        for (int threads : ThreadCounts()) b->Args({n, threads});
    })
    ->Iterations(kTimed)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetourFloor)
    ->ArgNames({"agents"})
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(kTimed)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The factory's generation of 1,000 adults near random anchors (free points, followers included).
void BM_Generate1000(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Population();
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) crowd::CitizenFactory::criaGajo_Producao(i, 6);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Generate1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
