// The navigation share of the pedestrian simulation: crowd steps of 1,000 and 10,000 agents walking
// to far destinations on a 200 × 200 ground with scattered buildings, and the bake itself.
// Every crowd case runs the same fixed number of steps after the same warm-up, so cases differ in
// size and settings only, never in phase; each reports how many agents walk a planned path and how
// many still wait for one. The floor is a bare DetourCrowd of the same agents and settings on one
// core, measured in the same run; the project's crowd runs on 1, 2 and all of the machine's cores,
// without a camera (every agent at its own avoidance quality) and with a main camera over the
// town's middle (agents beyond 50 m of it at low quality).
#include "bench/support/BenchScene.h"
#include "bench/support/DetourFloor.h"
#include "bench/support/RatioMain.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/WorkerPool.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"

#include <recastnavigation/DetourCommon.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr float kHalf = 100.0f;
constexpr float kStep = 1.0f / 60.0f;
// Four seconds of walking before the measured second: time for every agent of the project's crowd
// to get its whole path (64 searches per step), and nobody arrives (the trips are about 100 m).
constexpr int kWarmUpSteps = 240;
constexpr int kMeasuredSteps = 60;

void Town() {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.1f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({2 * kHalf, 0.2f, 2 * kHalf});
  ground->AddComponent<NavMeshWalkable>();
  // Blocks of 8 × 8 on a 20-metre grid.
  for (int x = -4; x <= 4; ++x)
    for (int z = -4; z <= 4; ++z) {
      GameObject* b = GameObject::Create("Block");
      b->transform()->SetPosition({20.0f * static_cast<float>(x) + 10, 5, 20.0f * static_cast<float>(z) + 10});
      b->AddComponent<BoxCollider>()->SetSize({8, 10, 8});
    }
}

Vector3 SomewhereOnTheGround() {
  for (;;) {
    const Vector3 p(Random::Range(-kHalf + 2, kHalf - 2), 0, Random::Range(-kHalf + 2, kHalf - 2));
    NavMeshHit hit;
    if (NavMesh::SamplePosition(p, hit, 1.0f, NavMesh::AllAreas)) return hit.position;
  }
}

// The town with n agents of the given avoidance quality (4 highest, 1 lowest), each sent to the
// point opposite its start, and a main camera 20 m over its middle when asked.
std::vector<NavMeshAgent*> Populate(int n, int quality, bool camera = false) {
  sirens::bench::StartScene("CrowdBench", Town);
  if (camera) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 20, 0});
    eye->AddComponent<Camera>();
  }
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(SomewhereOnTheGround());
    agents.push_back(go->AddComponent<NavMeshAgent>());
    agents.back()->SetObstacleAvoidanceType(static_cast<ObstacleAvoidanceType>(quality));
  }
  for (NavMeshAgent* a : agents) a->SetDestination(-a->transform()->position());
  return agents;
}

bool Waiting(const dtCrowdAgent& a) {
  return a.targetState == DT_CROWDAGENT_TARGET_REQUESTING || a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Walking: on its whole planned path and moving.
bool Walking(const dtCrowdAgent& a) { return a.targetState == DT_CROWDAGENT_TARGET_VALID && dtVlen(a.vel) > 0.1f; }

// A fingerprint of where every agent stands and how it moves, in six decimal digits: two runs of a
// case that print the same one stepped their agents alike.
template <typename Agents>
double Fingerprint(const Agents& agents) {
  uint64_t h = 1469598103934665603ull;
  for (const dtCrowdAgent* a : agents)
    for (const float* v : {a->npos, a->vel})
      for (int k = 0; k < 3; ++k) {
        uint32_t bits;
        std::memcpy(&bits, &v[k], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
      }
  return static_cast<double>(h % 1000000);
}

template <typename Agents>
void CountWalkers(benchmark::State& state, const Agents& agents) {
  int walking = 0, waiting = 0;
  for (const dtCrowdAgent* a : agents) {
    walking += Walking(*a);
    waiting += Waiting(*a);
  }
  state.counters["walking"] = walking;
  state.counters["waiting"] = waiting;
}

// Steps of the project's crowd, agents × avoidance quality × camera × threads, through the
// navigation system's step (with its per-agent speed and transform passes).
void BM_Crowd(benchmark::State& state) {
  const std::vector<NavMeshAgent*> agents =
      Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  WorkerPool::Instance().SetThreads(static_cast<int>(state.range(3)));
  NavigationSystem& nav = NavigationSystem::Get();
  for (int i = 0; i < kWarmUpSteps; ++i) nav.NavigationStep(kStep);
  for (auto _ : state) nav.NavigationStep(kStep);
  std::vector<const dtCrowdAgent*> records;
  for (const NavMeshAgent* a : agents) records.push_back(nav.CrowdAgent(a));
  CountWalkers(state, records);
  state.counters["fingerprint"] = Fingerprint(records);
  state.counters["bytes/agent"] = static_cast<double>(nav.crowd()->stateBytes()) / static_cast<double>(agents.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same agents, settings and targets in a bare DetourCrowd on a mesh baked alike, on one core.
void BM_DetourFloor(benchmark::State& state) {
  const std::vector<NavMeshAgent*> agents =
      Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  sirens::bench::DetourFloor floor;
  if (!floor.Make({agents.begin(), agents.end()})) {
    state.SkipWithError("no bare crowd");
    return;
  }
  for (int i = 0; i < kWarmUpSteps; ++i) floor.Step(kStep);
  for (auto _ : state) floor.Step(kStep);
  CountWalkers(state, floor.records);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Crowds measured: 1,000 and 10,000 agents at the highest avoidance quality, 10,000 at the lowest,
// and 10,000 at the highest around a camera (the floor has no camera: it runs the others).
struct Case {
  int agents, quality;
  bool camera;
};
const std::vector<Case> kCases = {{1000, 4, false}, {10000, 4, false}, {10000, 1, false}, {10000, 4, true}};

std::vector<int> ThreadCounts() {
  const std::set<int> counts = {1, 2, SystemInfo::processorCount()};
  return {counts.begin(), counts.end()};
}

std::string CrowdName(int agents, int quality, int threads, bool camera = false) {
  return "BM_Crowd/agents:" + std::to_string(agents) + "/avoidance:" + std::to_string(quality) +
         "/camera:" + std::to_string(camera) + "/threads:" + std::to_string(threads);
}

std::string FloorName(int agents, int quality) {
  return "BM_DetourFloor/agents:" + std::to_string(agents) + "/avoidance:" + std::to_string(quality);
}

void CrowdCases(benchmark::internal::Benchmark* b) {
  for (const Case& c : kCases)
    for (int threads : ThreadCounts()) b->Args({c.agents, c.quality, c.camera, threads});
}

void FloorCases(benchmark::internal::Benchmark* b) {
  for (const Case& c : kCases)
    if (!c.camera) b->Args({c.agents, c.quality});
}

BENCHMARK(BM_DetourFloor)
    ->ArgNames({"agents", "avoidance"})
    ->Apply(FloorCases)
    ->Iterations(kMeasuredSteps)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crowd)
    ->ArgNames({"agents", "avoidance", "camera", "threads"})
    ->Apply(CrowdCases)
    ->Iterations(kMeasuredSteps)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Baking the town's mesh (the bake itself, not the cache that keeps its result).
void BM_Bake(benchmark::State& state) {
  sirens::bench::StartScene("CrowdBench", Town);
  for (auto _ : state)
    benchmark::DoNotOptimize(NavMeshBaker::Build(NavMeshBaker::Collect(), NavigationSystem::Get().settings()));
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

// Each crowd against its floor; the speed-up from threads; size and quality at a fixed phase.
std::vector<std::pair<std::string, std::string>> Ratios() {
  const int cores = SystemInfo::processorCount();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const Case& c : kCases)
    for (int threads : ThreadCounts())
      pairs.emplace_back(CrowdName(c.agents, c.quality, threads, c.camera), FloorName(c.agents, c.quality));
  for (int threads : ThreadCounts())
    if (threads > 1) pairs.emplace_back(CrowdName(10000, 4, 1), CrowdName(10000, 4, threads));
  pairs.emplace_back(FloorName(10000, 4), FloorName(1000, 4));
  pairs.emplace_back(CrowdName(10000, 4, 1), CrowdName(1000, 4, 1));
  pairs.emplace_back(CrowdName(10000, 4, cores), CrowdName(1000, 4, cores));
  pairs.emplace_back(FloorName(10000, 1), FloorName(10000, 4));
  pairs.emplace_back(CrowdName(10000, 1, 1), CrowdName(10000, 4, 1));
  pairs.emplace_back(CrowdName(10000, 4, 1, true), CrowdName(10000, 4, 1));
  return pairs;
}

}  // namespace

int main(int argc, char** argv) { return sirens::bench::RunWithRatios(argc, argv, Ratios()); }
