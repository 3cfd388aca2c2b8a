// What city traffic costs: a headless frame of the sandbox (city, 50 pedestrians, the truck driving
// with its siren on, the guidance, and the traffic table's cars), against the same frame with the
// "traffic" object switched off as the low-memory path does, and against it with the guidance
// hidden as well; the traffic's share of the frame follows.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 240;  // the truck gets going, the cars spread out

// The sandbox loaded, the truck driving ahead with its siren on, traffic and guidance as asked.
void StartSandbox(bool traffic, bool guidance) {
  sirens::bench::StartScene("Sandbox", content::BuildSandboxScene, kFrame);
  auto* director = engine::Object::FindObjectOfType<content::SandboxDirector>();
  if (engine::GameObject* cars = engine::GameObject::Find("traffic")) cars->SetActive(traffic);
  if (director && director->guidance) director->guidance->SetShown(guidance);
  if (director && director->siren) director->siren->SetOn(true);
  engine::Input::FeedKey(engine::KeyCode::W, true);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame(kFrame);
}

void BM_SandboxFrameWithTraffic(benchmark::State& state) {
  StartSandbox(true, true);
  for (auto _ : state) engine::Engine::Instance().Frame(kFrame);
}
BENCHMARK(BM_SandboxFrameWithTraffic)->Unit(benchmark::kMicrosecond);

void BM_SandboxFrameWithoutTraffic(benchmark::State& state) {
  StartSandbox(false, true);
  for (auto _ : state) engine::Engine::Instance().Frame(kFrame);
}
BENCHMARK(BM_SandboxFrameWithoutTraffic)->Unit(benchmark::kMicrosecond);

void BM_SandboxFrameWithoutTrafficOrGuidance(benchmark::State& state) {
  StartSandbox(false, false);
  for (auto _ : state) engine::Engine::Instance().Frame(kFrame);
}
BENCHMARK(BM_SandboxFrameWithoutTrafficOrGuidance)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(
      argc, argv,
      {{"BM_SandboxFrameWithTraffic", "BM_SandboxFrameWithoutTraffic"},
       {"BM_SandboxFrameWithoutTraffic", "BM_SandboxFrameWithoutTrafficOrGuidance"}},
      {{"BM_SandboxFrameWithTraffic", "BM_SandboxFrameWithoutTraffic"}});
}
