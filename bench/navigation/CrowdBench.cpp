// The navigation floor of the pedestrian simulation: one crowd step with 1,000 and 10,000 agents
// walking to far destinations on a 200 × 200 ground with scattered buildings, and the bake itself.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"


using namespace engine;

namespace {

constexpr float kHalf = 100.0f;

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

// One navigation step (1/60 s) of n agents avoiding each other at the given quality (4 highest,
// 1 lowest), after two seconds of walking so that paths are planned.
void BM_CrowdStep(benchmark::State& state) {
  sirens::bench::StartScene("CrowdBench", Town);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(SomewhereOnTheGround());
    agents.push_back(go->AddComponent<NavMeshAgent>());
    agents.back()->SetObstacleAvoidanceType(static_cast<ObstacleAvoidanceType>(state.range(1)));
  }
  for (NavMeshAgent* a : agents) a->SetDestination(-a->transform()->position());
  NavigationSystem& nav = NavigationSystem::Get();
  for (int i = 0; i < 120; ++i) nav.NavigationStep(1.0f / 60.0f);
  for (auto _ : state) nav.NavigationStep(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CrowdStep)
    ->ArgNames({"agents", "avoidance"})
    ->Args({1000, 4})
    ->Args({1000, 1})
    ->Args({10000, 4})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Baking the town's mesh (the bake itself, not the cache that keeps its result).
void BM_Bake(benchmark::State& state) {
  sirens::bench::StartScene("CrowdBench", Town);
  for (auto _ : state)
    benchmark::DoNotOptimize(NavMeshBaker::Build(NavMeshBaker::Collect(), NavigationSystem::Get().settings()));
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(
      argc, argv,
      {{"BM_CrowdStep/agents:10000/avoidance:4/min_time:2.000", "BM_CrowdStep/agents:1000/avoidance:4/min_time:2.000"},
       {"BM_CrowdStep/agents:1000/avoidance:4/min_time:2.000", "BM_CrowdStep/agents:1000/avoidance:1/min_time:2.000"}});
}
