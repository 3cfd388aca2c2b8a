// Frame overhead of the object model and the cost of pending invokes and routine waits: the floor
// the crowd simulation is measured against.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

#include <vector>

using namespace engine;

namespace {

struct Mover : MonoBehaviour {
  float speed = 1.0f;
  void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3{speed * 0.001f, 0, 0}); }
};
struct Follower : MonoBehaviour {
  float lag = 0;
  void LateUpdate() override { lag += 1.0f; }
};
struct Passive : MonoBehaviour {
  int value = 0;
};
struct Sleeper : MonoBehaviour {
  Routine Wait(double s) { co_await WaitForSeconds{s}; }
  Routine Loop() {
    for (;;) co_await NextFrame{};
  }
};


// One frame with N objects, each a transform and three behaviours (one updating, one late-updating, one idle).
void BM_Frame(benchmark::State& state) {
  sirens::bench::StartScene("BenchScene");
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("obj");
    go->AddComponent<Mover>();
    go->AddComponent<Follower>();
    go->AddComponent<Passive>();
  }
  Engine::Instance().Frame();
  for (auto _ : state) Engine::Instance().Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame while N invokes and N routine waits are pending and not yet due.
void BM_FramePending(benchmark::State& state) {
  sirens::bench::StartScene("BenchScene");
  auto* host = GameObject::Create("host")->AddComponent<Sleeper>();
  for (int i = 0; i < state.range(0); ++i) {
    host->Invoke("Later", 1e6f + static_cast<float>(i), [] {});
    host->StartCoroutine(host->Wait(1e6 + i));
  }
  for (auto _ : state) Engine::Instance().Frame();
}
BENCHMARK(BM_FramePending)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame in which N routines resume from a next-frame wait and N repeating invokes fire.
void BM_FrameResuming(benchmark::State& state) {
  sirens::bench::StartScene("BenchScene");
  auto* host = GameObject::Create("host")->AddComponent<Sleeper>();
  int fired = 0;
  for (int i = 0; i < state.range(0); ++i) {
    host->StartCoroutine(host->Loop());
    host->InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f, [&fired] { ++fired; });
  }
  for (auto _ : state) Engine::Instance().Frame();
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_FrameResuming)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The end of a frame that destroys N root objects with a child each (the scene's objects are made
// again, untimed, before each frame). The destroy queue's cost should grow in step with N.
void BM_DestroyMany(benchmark::State& state) {
  sirens::bench::StartScene("BenchScene");
  std::vector<GameObject*> roots(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    for (GameObject*& root : roots) {
      root = GameObject::Create("root");
      GameObject::Create("child", root->transform())->AddComponent<Passive>();
    }
    for (GameObject* root : roots) Object::Destroy(root);
    state.ResumeTiming();
    Engine::Instance().Frame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyMany)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_Frame/10000", "BM_Frame/0"},
                                       {"BM_FramePending/10000", "BM_FramePending/0"},
                                       {"BM_FrameResuming/10000", "BM_FrameResuming/0"},
                                       {"BM_FrameResuming/10000", "BM_Frame/10000"},
                                       {"BM_DestroyMany/20000", "BM_DestroyMany/10000"}});
}
