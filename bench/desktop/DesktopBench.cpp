// The cost of drawing: a frame of the sandbox (city, 50 pedestrians, the truck driving, fire,
// smoke and exhaust, the HUD and on-screen controls) and a frame of a gameplay level (the city
// with its population, the autopilot driving, the HUD) run headless, against the same frames drawn
// into a 1280 × 720 window and shown, uncapped; and the gameplay frame headless without its
// population. Run it under an X server (xvfb-run -a for Mesa's software renderer); without a
// display the drawn benchmarks are skipped.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "content/gameplay/GamePlayScene.h"
#include "content/scenes/SandboxScene.h"
#include "game/Autopilot.h"
#include "game/LevelChoice.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

#include <cstdlib>
#include <functional>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;  // the vehicle gets going, the effects and the population fill up
// The gameplay level is started again this often, before the autopilot reaches its finish.
constexpr int kLevelFrames = 1200;

// The sandbox loaded and warmed up, the truck driving ahead.
void StartSandbox(bool headless) {
  sirens::bench::StartScene("Sandbox", content::BuildSandboxScene, kFrame, headless);
  engine::Input::FeedKey(engine::KeyCode::W, true);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame(kFrame);
}

// Fire-truck level 4 (a long drive through the middle of the city), its population left out when
// asked (its root made inactive before the scene wakes, so nobody is generated).
bool withPopulation = true;
void Level4() {
  LevelChoice{0, 4, 0, false}.Apply();
  content::BuildGamePlayScene(content::GamePlayContent::Shipped(), 0);
  if (!withPopulation)
    if (engine::GameObject* population = engine::GameObject::Find("Population")) population->SetActive(false);
}

void StartGamePlay(bool headless) {
  Autopilot::engaged = true;
  sirens::bench::StartScene(withPopulation ? "GamePlay" : "GamePlay without population", Level4, kFrame, headless);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame(kFrame);
}

// One frame; the level starts again (untimed) every kLevelFrames.
void GamePlayFrame(benchmark::State& state, int& frames) {
  engine::Engine::Instance().Frame(kFrame);
  if (++frames % kLevelFrames != 0) return;
  state.PauseTiming();
  engine::SceneManager::LoadScene(withPopulation ? "GamePlay" : "GamePlay without population");
  engine::Engine::Instance().Frame(kFrame);
  state.ResumeTiming();
}

// Frames drawn into a window: start opens the scene, frame runs one.
void Drawn(benchmark::State& state, const std::function<void(bool)>& start, const std::function<void()>& frame) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  auto* window = engine::Engine::Instance().EnsureSystem<desktop::DesktopSystem>();
  if (!window->Open("Sirens benchmark", 1280, 720, false)) {
    state.SkipWithError(window->error().c_str());
    return;
  }
  start(false);
  for (auto _ : state) {
    window->PumpEvents();
    frame();
    window->Present();
  }
  window->Close();
}

void BM_SandboxFrameHeadless(benchmark::State& state) {
  StartSandbox(true);
  for (auto _ : state) engine::Engine::Instance().Frame(kFrame);
}
BENCHMARK(BM_SandboxFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_SandboxFrameDrawn(benchmark::State& state) {
  Drawn(state, StartSandbox, [] { engine::Engine::Instance().Frame(kFrame); });
}
BENCHMARK(BM_SandboxFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_GamePlayFrameHeadless(benchmark::State& state) {
  withPopulation = state.range(0) != 0;
  StartGamePlay(true);
  int frames = 0;
  for (auto _ : state) GamePlayFrame(state, frames);
  Autopilot::engaged = false;
  withPopulation = true;
}
BENCHMARK(BM_GamePlayFrameHeadless)->ArgName("population")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GamePlayFrameDrawn(benchmark::State& state) {
  int frames = 0;
  Drawn(state, StartGamePlay, [&] { GamePlayFrame(state, frames); });
  Autopilot::engaged = false;
}
BENCHMARK(BM_GamePlayFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_SandboxFrameDrawn", "BM_SandboxFrameHeadless"},
                                       {"BM_GamePlayFrameDrawn", "BM_GamePlayFrameHeadless/population:1"},
                                       {"BM_GamePlayFrameHeadless/population:1", "BM_GamePlayFrameHeadless/population:0"}});
}
