// A gameplay scene headless: one frame of level play with the autopilot driving, with and without
// the city's traffic (its object switched off, as on a device with little memory) and with and
// without the population (its object switched off before it wakes, so no citizen is made), side
// by side, with the traffic's and the population's shares of the frame (the floor is 1,000 frames
// per second with both); the same frame of the busiest level, a race against three rivals with
// coins sparkling on the way, traffic and population; the scene's load with its navigation mesh baked, read from the cache
// file, or taken from the cache in memory (the floor is 0.2 s with the bake, 20 ms cached).
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "content/gameplay/GamePlayScene.h"
#include "crowd/population/Gajo.h"
#include "game/Autopilot.h"
#include "game/LevelChoice.h"
#include "game/Tarro_GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavigationSystem.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Frames before the timing starts: the population is complete (a citizen every 0.05 s) and the
// traffic has spread out.
constexpr int kWarmUpFrames = 360;
// Frames timed before the level is started again, well before the autopilot reaches its end.
constexpr int kTimedFrames = 300;

// Whether the scene being built gets its population.
bool populated = true;

// A fire-truck level's scene, with its population switched off unless populated.
void FireLevel(int level) {
  LevelChoice{0, level, 0, false}.Apply();
  content::BuildGamePlayScene(content::GamePlayContent::Shipped(), 0);
  if (!populated)
    if (engine::GameObject* population = engine::GameObject::Find("Population")) population->SetActive(false);
}

// Fire-truck level 4: a long drive with two turns.
void Level4() { FireLevel(4); }

// Fire-truck level 55: a race against three rivals on their AI drivers, six coins on the course.
void Level55() { FireLevel(55); }

// Switches the loaded level's traffic on or off, and runs the frames that bring the level up to speed.
void WarmUp(bool traffic) {
  if (Tarro_GameController::instance && Tarro_GameController::instance->traffic)
    Tarro_GameController::instance->traffic->SetActive(traffic);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame();
}

// Times frames of the level the scene builds, the autopilot driving, starting the level again
// every kTimedFrames frames; counts the citizens and the frame rate.
void TimeLevelFrames(benchmark::State& state, const char* scene, void (*build)(), bool traffic) {
  Autopilot::engaged = true;
  sirens::bench::StartScene(scene, build);
  WarmUp(traffic);
  engine::Engine& engine = engine::Engine::Instance();
  int frames = 0;
  for (auto _ : state) {
    engine.Frame();
    if (++frames % kTimedFrames == 0) {
      state.PauseTiming();
      engine::SceneManager::LoadScene(scene);
      engine.Frame();
      WarmUp(traffic);
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["citizens"] = static_cast<double>(crowd::Gajo::All().size());
  Autopilot::engaged = false;
}

void BM_GamePlayFrame(benchmark::State& state) {
  populated = state.range(1) != 0;
  TimeLevelFrames(state, "GamePlayBench", Level4, state.range(0) != 0);
  populated = true;
}
BENCHMARK(BM_GamePlayFrame)
    ->ArgNames({"traffic", "population"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// The race with its traffic and population, timed from the end of the start countdown (inside the
// warm-up) while the rivals and the autopilot race; counters also give the rivals and the coins
// still on the course.
void BM_RaceFrame(benchmark::State& state) {
  TimeLevelFrames(state, "RaceBench", Level55, true);
  state.counters["rivals"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("enemy").size());
  state.counters["coins"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("Coin").size());
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The frame that loads the scene and starts its level; the mesh comes from the bake (0), the
// cache file (1) or the cache in memory (2).
void BM_GamePlayLoad(benchmark::State& state) {
  const fs::path cache = fs::temp_directory_path() / "sirens-bench-cache";
  setenv("SIRENS_CACHE_DIR", cache.c_str(), 1);
  fs::remove_all(cache);
  engine::NavMeshCache::ForgetMemory();
  sirens::bench::StartScene("GamePlayBench", Level4);  // bakes once, leaving the file and the memory copy
  engine::Engine& engine = engine::Engine::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 0) fs::remove_all(cache);
    if (state.range(0) < 2) engine::NavMeshCache::ForgetMemory();
    engine::SceneManager::LoadScene("GamePlayBench");
    state.ResumeTiming();
    engine.Frame();
  }
  fs::remove_all(cache);
}
BENCHMARK(BM_GamePlayLoad)->ArgName("cache")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The cached mesh alone, read from its file (0) or copied from memory (1).
void BM_NavMeshCacheLoad(benchmark::State& state) {
  const fs::path cache = fs::temp_directory_path() / "sirens-bench-cache";
  setenv("SIRENS_CACHE_DIR", cache.c_str(), 1);
  sirens::bench::StartScene("GamePlayBench", Level4);
  const std::string key = engine::NavMeshCache::KeyOf(engine::NavMeshBaker::Collect(),
                                                      engine::NavigationSystem::Get().settings());
  for (auto _ : state) {
    if (state.range(0) == 0) engine::NavMeshCache::ForgetMemory();
    benchmark::DoNotOptimize(engine::NavMeshCache::Load(key));
  }
  fs::remove_all(cache);
}
BENCHMARK(BM_NavMeshCacheLoad)->ArgName("memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string full = "BM_GamePlayFrame/traffic:1/population:1";
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_GamePlayLoad/cache:1", "BM_GamePlayLoad/cache:0"},
                                       {"BM_GamePlayLoad/cache:2", "BM_GamePlayLoad/cache:0"},
                                       {full, "BM_GamePlayFrame/traffic:0/population:1"},
                                       {full, "BM_GamePlayFrame/traffic:1/population:0"},
                                       {full, "BM_GamePlayFrame/traffic:0/population:0"},
                                       {"BM_RaceFrame", full}},
                                      {{full, "BM_GamePlayFrame/traffic:0/population:1"},
                                       {full, "BM_GamePlayFrame/traffic:1/population:0"}});
}
