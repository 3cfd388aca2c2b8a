// The citizens' minds at scale: one behaviour tick of every mind of 1,000 and 10,000 citizens
// spread over the town (metabolism, the literal neighbourhood scan, sensors, choice, action,
// appraisal, learning, emotions, snapshot), against the scan alone of every citizen: the scan's
// share of a tick, which a spatial index is to cut. Bodies stand still (no frames run between
// ticks); the minds' clocks are not involved, each timed iteration ticks every mind once.
#include "bench/crowd/CrowdTown.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/NeighbourhoodScan.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace sirens::bench;

namespace {

// Ticks timed per case (every mind ticks this many times): the literal scan makes a tick of
// 10,000 minds take about a minute.
constexpr int kTicks1000 = 3, kTicks10000 = 1;

std::vector<crowd::GajoCitizen*> Citizens(int n) {
  const engine::GameObject* figure = Population();
  std::vector<crowd::GajoCitizen*> citizens;
  citizens.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) citizens.push_back(MakeCitizen(*figure, SomewhereOnTheGround()));
  engine::Engine::Instance().Frame();  // first-frame settings
  return citizens;
}

void BM_MindsTick(benchmark::State& state) {
  const std::vector<crowd::GajoCitizen*> citizens = Citizens(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (crowd::GajoCitizen* c : citizens) c->behavior->processBehavior();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MindsTick)->Arg(1000)->Iterations(kTicks1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MindsTick)->Arg(10000)->Iterations(kTicks10000)->Unit(benchmark::kMillisecond);

void BM_MindsScan(benchmark::State& state) {
  const std::vector<crowd::GajoCitizen*> citizens = Citizens(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const crowd::GajoCitizen* c : citizens) benchmark::DoNotOptimize(crowd::ScanNeighbourhood(*c));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MindsScan)->Arg(1000)->Iterations(kTicks1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MindsScan)->Arg(10000)->Iterations(kTicks10000)->Unit(benchmark::kMillisecond);

}  // namespace
