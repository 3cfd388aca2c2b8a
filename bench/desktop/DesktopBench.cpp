// The cost of drawing: a frame of the sandbox (city, 50 pedestrians, the truck driving, fire,
// smoke and exhaust, the HUD and on-screen controls) run headless, against the same frame drawn
// into a 1280 × 720 window and shown, uncapped. Run it under an X server (xvfb-run -a for Mesa's
// software renderer); without a display the drawn benchmark is skipped.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "content/scenes/SandboxScene.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

#include <cstdlib>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;  // the truck gets going and the effects fill up

// The sandbox loaded and warmed up, the truck driving ahead.
void StartSandbox(bool headless) {
  sirens::bench::StartScene("Sandbox", content::BuildSandboxScene, kFrame, headless);
  engine::Input::FeedKey(engine::KeyCode::W, true);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame(kFrame);
}

void BM_SandboxFrameHeadless(benchmark::State& state) {
  StartSandbox(true);
  for (auto _ : state) engine::Engine::Instance().Frame(kFrame);
}
BENCHMARK(BM_SandboxFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_SandboxFrameDrawn(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  auto* window = engine::Engine::Instance().EnsureSystem<desktop::DesktopSystem>();
  if (!window->Open("Sirens benchmark", 1280, 720, false)) {
    state.SkipWithError(window->error().c_str());
    return;
  }
  StartSandbox(false);
  for (auto _ : state) {
    window->PumpEvents();
    engine::Engine::Instance().Frame(kFrame);
    window->Present();
  }
  window->Close();
}
BENCHMARK(BM_SandboxFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv, {{"BM_SandboxFrameDrawn", "BM_SandboxFrameHeadless"}});
}
