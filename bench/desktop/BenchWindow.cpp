/*
 * Runs a benchmark's frames inside a real window and gathers what they drew. Once the window is
 * open, the scene started and the pass profile switched, each timed iteration pumps events, runs a
 * frame and presents it, then adds that frame's pass totals to the counters. A split run ends with
 * a table of per-frame averages, printed before the window closes.
 */
#include "bench/desktop/BenchWindow.h"

#include "platform/desktop/DesktopSystem.h"
#include "platform/engine/Engine.h"

#include <cstdio>
#include <cstdlib>

namespace sirens::bench {

namespace {
// Prints the split of the frames profile measured: per pass its milliseconds, draw calls,
// triangles and the pixels it wrote as a share of the window's (its overdraw).
void PrintSplit(const desktop::PassProfile& profile, int width, int height) {
  const auto frames = static_cast<double>(profile.frames());
  // Every column below divides by this count, so no frames means no table.
  if (frames == 0) return;
  std::printf("The drawn frame by pass, per frame over %.0f frames:\n", frames);
  std::printf("  %-10s %9s %7s %10s %9s\n", "pass", "ms", "draws", "triangles", "overdraw");
  // An overdraw of 2.00 means 1,843,200 pixels written per frame over the window's 921,600.
  const double screen = static_cast<double>(width) * height;
  for (size_t i = 0; i < desktop::kDrawPasses; ++i) {
    const desktop::PassTotals& t = profile.totals()[i];
    std::printf("  %-10s %9.2f %7.0f %10.0f %9.2f\n", desktop::kDrawPassNames[i], t.seconds * 1000 / frames,
                static_cast<double>(t.draws) / frames, static_cast<double>(t.triangles) / frames,
                static_cast<double>(t.pixels) / frames / screen);
  }
}
}  // namespace

void RunDrawn(benchmark::State& state, const std::function<void()>& start, const std::function<void()>& frame,
              bool split) {
  if (!std::getenv("DISPLAY")) {
    // SkipWithError only marks the run as skipped; the return is what keeps start from running.
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  constexpr int kWidth = 1280, kHeight = 720;
  auto* window = engine::Engine::Instance().EnsureSystem<desktop::DesktopSystem>();
  if (!window->Open("Sirens benchmark", kWidth, kHeight, false)) {
    state.SkipWithError(window->error().c_str());
    return;
  }
  start();
  window->profile()->SetOn(split);
  double draws = 0, triangles = 0;
  for (auto _ : state) {
    window->PumpEvents();
    frame();
    window->Present();
    for (const desktop::PassTotals& pass : window->profile()->lastFrame()) {
      draws += static_cast<double>(pass.draws);
      triangles += static_cast<double>(pass.triangles);
    }
  }
  // kAvgIterations divides the sum by the iterations: 3,000 draws over 10 frames report 300.
  state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
  state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
  if (split) PrintSplit(*window->profile(), kWidth, kHeight);
  window->Close();
}

}  // namespace sirens::bench
