// A gameplay scene headless: one frame of level play with the autopilot driving, with the city's
// traffic and without it (its object switched off, as on a device with little memory), and the
// traffic's share of the frame (the floor is 1,000 frames per second with it); the scene's load with its navigation mesh baked, read from the
// cache file, or taken from the cache in memory (the floor is 0.2 s with the bake, 20 ms cached).
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "content/gameplay/GamePlayScene.h"
#include "game/Autopilot.h"
#include "game/LevelChoice.h"
#include "game/Tarro_GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavigationSystem.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A fire-truck level's scene.
void FireLevel(int level) {
  LevelChoice{0, level, 0, false}.Apply();
  content::BuildGamePlayScene(content::GamePlayContent::Shipped(), 0);
}

// Fire-truck level 4: a long drive with two turns.
void Level4() { FireLevel(4); }

// Switches the loaded level's traffic on or off.
void ShowTraffic(bool on) {
  if (Tarro_GameController::instance && Tarro_GameController::instance->traffic)
    Tarro_GameController::instance->traffic->SetActive(on);
}

void BM_GamePlayFrame(benchmark::State& state) {
  Autopilot::engaged = true;
  const bool traffic = state.range(0) != 0;
  sirens::bench::StartScene("GamePlayBench", Level4);
  ShowTraffic(traffic);
  engine::Engine& engine = engine::Engine::Instance();
  int frames = 0;
  for (auto _ : state) {
    engine.Frame();
    if (++frames % 600 == 0) {  // start the level again before the autopilot reaches its end
      state.PauseTiming();
      engine::SceneManager::LoadScene("GamePlayBench");
      engine.Frame();
      ShowTraffic(traffic);
      state.ResumeTiming();
    }
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Autopilot::engaged = false;
}
BENCHMARK(BM_GamePlayFrame)->ArgName("traffic")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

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
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_GamePlayLoad/cache:1", "BM_GamePlayLoad/cache:0"},
                                       {"BM_GamePlayLoad/cache:2", "BM_GamePlayLoad/cache:0"},
                                       {"BM_GamePlayFrame/traffic:1", "BM_GamePlayFrame/traffic:0"}},
                                      {{"BM_GamePlayFrame/traffic:1", "BM_GamePlayFrame/traffic:0"}});
}
