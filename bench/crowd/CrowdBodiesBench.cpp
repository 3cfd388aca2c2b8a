// The pedestrians' bodies at scale: a headless frame of 100, 1,000 and 10,000 citizens walking to
// far destinations (bodies only: genome, metabolism and mind parts are made, but no behaviour loop
// runs) against the bare crowd step of as many navigation agents with the same settings on the
// same town; and the generation of 1,000 citizens. Every case warms up for the same number of
// frames and then times a fixed number of them; the counter "walking" is how many agents move
// along a path during the timed frames.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "crowd/minds/MarkovTemplate.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"

#include <vector>

using namespace engine;

namespace {

constexpr float kHalf = 100.0f;
constexpr float kFrame = 1.0f / 60.0f;
// Frames before timing (paths planned, bodies under way), and frames timed.
constexpr int kWarmUp = 120, kTimed = 60;

// A 200 × 200 ground with blocks of 8 × 8 on a 20-metre grid, as the navigation benchmark has it.
void Town() {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.1f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({2 * kHalf, 0.2f, 2 * kHalf});
  ground->AddComponent<NavMeshWalkable>();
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

// A figure with a rig and a head, as the character templates are.
GameObject* Figure() {
  TemplateScope scope;
  GameObject* root = GameObject::Create("Citizen");
  root->AddComponent<Animator>();
  GameObject::Create("Head", root->transform())->transform()->SetLocalPosition({0, 1.6f, 0});
  return root;
}

// The factory's set-up of a fresh population on the town: its template, 50 anchors, the template
// of the minds' chains.
GameObject* Population() {
  sirens::bench::StartScene("CrowdBodiesBench", Town);
  crowd::CitizenFactory::resetPopulation();
  crowd::MarkovTemplate().init();
  for (int a = 0; a < 50; ++a) {
    GameObject* anchor = GameObject::Create("Anchor");
    anchor->transform()->SetPosition(SomewhereOnTheGround());
    crowd::CitizenFactory::anchors_Production.emplace_back(anchor);
  }
  GameObject* figure = Figure();
  crowd::CitizenFactory::listaTemplates_Adults_Production.emplace_back(figure);
  return figure;
}

// A citizen as the factory makes one, at p.
crowd::GajoCitizen* MakeCitizen(const GameObject& figure, const Vector3& p) {
  GameObject* copy = Object::Instantiate(&figure, p, Quat::Identity());
  auto* c = copy->AddComponent<crowd::GajoCitizen>();
  c->init(crowd::CitizenFactory::qtGajosSinceBeginning++, nullptr);
  crowd::CitizenFactory::listaGajos.emplace_back(c);
  return c;
}

bool Walking(const NavMeshAgent& a) { return a.hasPath() && Vec3::Magnitude(a.velocity()) > 0.1f; }

// n citizens, each walking to the point mirrored through the town's middle.
void BM_CitizensFrame(benchmark::State& state) {
  const GameObject* figure = Population();
  std::vector<crowd::GajoCitizen*> citizens;
  for (int i = 0; i < state.range(0); ++i) citizens.push_back(MakeCitizen(*figure, SomewhereOnTheGround()));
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

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_CitizensFrame/100/iterations:60", "BM_BareCrowdStep/100/iterations:60"},
                                       {"BM_CitizensFrame/1000/iterations:60", "BM_BareCrowdStep/1000/iterations:60"},
                                       {"BM_CitizensFrame/10000/iterations:60", "BM_BareCrowdStep/10000/iterations:60"},
                                       {"BM_CitizensFrame/10000/iterations:60", "BM_CitizensFrame/1000/iterations:60"}});
}
