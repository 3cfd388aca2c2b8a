// The cost of a gameplay level: fire-truck level 4 (a long drive through the middle of the city,
// the autopilot at the wheel) with its population walking the pavements, headless and drawn into
// the benchmark window; and the same level headless without its population, so the population's
// own share shows. The drawn frame runs once more split by pass, and the level is drawn at night
// (its lamps lit) and in the rain, against the clear day. DesktopBench.cpp's main prints the ratios.
#include "bench/desktop/BenchWindow.h"
#include "bench/support/BenchScene.h"

#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/LevelSky.h"
#include "game/Autopilot.h"
#include "game/LevelChoice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;  // the vehicle gets going and the population fills up
// The level is started again this often, before the autopilot reaches its finish.
constexpr int kLevelFrames = 1200;

// Whether the level keeps its population; when not, its root is made inactive before the scene
// wakes, so nobody is generated.
bool withPopulation = true;

const char* SceneName() { return withPopulation ? "GamePlay" : "GamePlay without population"; }

void Level4() {
  LevelChoice{0, 4, 0, false}.Apply();
  content::BuildGamePlayScene(content::GamePlayContent::Shipped(), 0);
  if (!withPopulation)
    if (engine::GameObject* population = engine::GameObject::Find("Population")) population->SetActive(false);
}

void StartGamePlay(bool headless) {
  Autopilot::engaged = true;
  sirens::bench::StartScene(SceneName(), Level4, kFrame, headless);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame(kFrame);
}

// One frame; the level starts again (untimed) every kLevelFrames.
void GamePlayFrame(benchmark::State& state, int& frames) {
  engine::Engine::Instance().Frame(kFrame);
  if (++frames % kLevelFrames != 0) return;
  state.PauseTiming();
  engine::SceneManager::LoadScene(SceneName());
  engine::Engine::Instance().Frame(kFrame);
  state.ResumeTiming();
}

void BM_GamePlayFrameHeadless(benchmark::State& state) {
  withPopulation = state.range(0) != 0;
  StartGamePlay(true);
  int frames = 0;
  for (auto _ : state) GamePlayFrame(state, frames);
  Autopilot::engaged = false;
  withPopulation = true;
}
BENCHMARK(BM_GamePlayFrameHeadless)->ArgName("population")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Drawn; with split (range 1) each pass is waited for and timed, which slows the frame a little.
void BM_GamePlayFrameDrawn(benchmark::State& state) {
  int frames = 0;
  sirens::bench::RunDrawn(
      state, [] { StartGamePlay(false); }, [&] { GamePlayFrame(state, frames); }, state.range(0) != 0);
  Autopilot::engaged = false;
}
BENCHMARK(BM_GamePlayFrameDrawn)->ArgName("split")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// sky 1: a clear night; sky 2: rain by day.
void BM_GamePlayFrameDrawnInSky(benchmark::State& state) {
  using content::LevelSky;
  if (state.range(0) == 1) LevelSky::chosenTime = content::TimeOfDay::Night;
  else LevelSky::chosenWeather = content::Weather::Rain;
  int frames = 0;
  sirens::bench::RunDrawn(state, [] { StartGamePlay(false); }, [&] { GamePlayFrame(state, frames); });
  Autopilot::engaged = false;
  LevelSky::chosenTime.reset();
  LevelSky::chosenWeather.reset();
}
BENCHMARK(BM_GamePlayFrameDrawnInSky)->ArgName("sky")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
