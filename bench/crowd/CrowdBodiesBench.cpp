// The pedestrians' bodies at scale: a headless frame of 100, 1,000 and 10,000 citizens walking to
// far destinations (bodies only: genome, metabolism and mind parts are made, but their minds'
// clocks are stopped) against the bare crowd step of as many navigation agents with the same
// settings on the same town; and the generation of 1,000 citizens. Every case warms up for the
// same number of frames and then times a fixed number of them; the counter "walking" is how many
// agents move along a path during the timed frames.
#include "bench/crowd/CrowdTown.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;
using namespace sirens::bench;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames before timing (paths planned, bodies under way), and frames timed.
constexpr int kWarmUp = 120, kTimed = 60;

// A citizen walking as a body alone: its mind's clock is stopped.
crowd::GajoCitizen* Body(const GameObject& figure, const Vector3& p) {
  crowd::GajoCitizen* c = MakeCitizen(figure, p);
  c->StopCoroutine(c->behavior->dispatcherRoutine);
  return c;
}

bool Walking(const NavMeshAgent& a) { return a.hasPath() && Vec3::Magnitude(a.velocity()) > 0.1f; }

// n citizens, each walking to the point mirrored through the town's middle.
void BM_CitizensFrame(benchmark::State& state) {
  const GameObject* figure = Population();
  std::vector<crowd::GajoCitizen*> citizens;
  for (int i = 0; i < state.range(0); ++i) citizens.push_back(Body(*figure, SomewhereOnTheGround()));
  Engine& engine = Engine::Instance();
  engine.Frame();  // first-frame settings
  for (crowd::GajoCitizen* c : citizens) {
    c->walker->target(-c->transform()->position());
    c->walker->navigation()->startWalking();
  }
  for (int i = 0; i < kWarmUp; ++i) engine.Frame();
  int walking = 0;
  for (auto _ : state) {
    engine.Frame();
    for (const crowd::GajoCitizen* c : citizens) walking += Walking(*c->walker->navigation()->agent()) ? 1 : 0;
  }
  state.counters["walking"] = static_cast<double>(walking) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CitizensFrame)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(kTimed)->Unit(benchmark::kMillisecond);

// As many bare agents, sized, sped and avoiding as the citizens' are, steered by the crowd alone.
void BM_BareCrowdStep(benchmark::State& state) {
  Population();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(SomewhereOnTheGround());
    NavMeshAgent* a = go->AddComponent<NavMeshAgent>();
    a->SetRadius(0.5f);
    a->SetHeight(2);
    a->SetSpeed(4);
    a->SetAcceleration(8);
    a->SetStoppingDistance(0.625f);
    a->SetObstacleAvoidanceType(ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    agents.push_back(a);
  }
  for (NavMeshAgent* a : agents) a->SetDestination(-a->transform()->position());
  NavigationSystem& nav = NavigationSystem::Get();
  for (int i = 0; i < kWarmUp + 1; ++i) nav.NavigationStep(kFrame);
  int walking = 0;
  for (auto _ : state) {
    nav.NavigationStep(kFrame);
    for (const NavMeshAgent* a : agents) walking += Walking(*a) ? 1 : 0;
  }
  state.counters["walking"] = static_cast<double>(walking) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareCrowdStep)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(kTimed)->Unit(benchmark::kMillisecond);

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
