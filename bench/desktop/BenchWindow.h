#pragma once
// The 1280 × 720 window the drawn desktop benchmarks draw into, uncapped, and the loop that runs
// their frames in it. Without a display (run under xvfb-run -a) or a window the benchmark is
// skipped with the reason. Every drawn benchmark reports its frame's draw calls and triangles; a
// split one also waits for the driver after each pass and prints where the frame's time went.
#include <benchmark/benchmark.h>

#include <functional>

namespace sirens::bench {

/// Opens the window, calls start (which loads the benchmark's scene to draw), then times frame
/// (one engine frame) between pumping the window's events and showing what it drew. With split,
/// the frame is measured pass by pass (desktop::PassProfile) and the split printed at the end.
void RunDrawn(benchmark::State& state, const std::function<void()>& start, const std::function<void()>& frame,
              bool split = false);

}  // namespace sirens::bench
