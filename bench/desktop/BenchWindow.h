#pragma once
// The 1280 × 720 window the drawn desktop benchmarks draw into, uncapped, and the loop that runs
// their frames in it. Without a display (run under xvfb-run -a) or a window the benchmark is
// skipped with the reason.
#include <benchmark/benchmark.h>

#include <functional>

namespace sirens::bench {

/// Opens the window, calls start (which loads the benchmark's scene to draw), then times frame
/// (one engine frame) between pumping the window's events and showing what it drew.
void RunDrawn(benchmark::State& state, const std::function<void()>& start, const std::function<void()>& frame);

}  // namespace sirens::bench
