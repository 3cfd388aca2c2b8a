// The wall time of a career played through the menus (`sirens autoplay --career`) against the same
// levels played one after another without them (`sirens autoplay --levels`): the ratio is what the
// screens, the loading waits, the adverts and the checks add to the driving. Each run is a process
// of its own in a throw-away data folder, over the first 5 levels and over the whole career.
#include "bench/support/RatioMain.h"

#include <cstdlib>
#include <string>

namespace {

// Runs the sirens binary with args, its output discarded; false when it failed.
bool Sirens(const std::string& args) {
  const std::string command = std::string("'") + SIRENS_BINARY_PATH + "' " + args + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

void BM_CareerThroughMenus(benchmark::State& state) {
  const std::string args = "autoplay --career --mode fire --stop-after " + std::to_string(state.range(0));
  for (auto _ : state)
    if (!Sirens(args)) state.SkipWithError("the career run failed");
}
BENCHMARK(BM_CareerThroughMenus)->ArgName("levels")->Arg(5)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LevelsDirect(benchmark::State& state) {
  const std::string args = "autoplay --mode fire --levels 1-" + std::to_string(state.range(0));
  for (auto _ : state)
    if (!Sirens(args)) state.SkipWithError("the autoplay run failed");
}
BENCHMARK(BM_LevelsDirect)->ArgName("levels")->Arg(5)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_CareerThroughMenus/levels:5", "BM_LevelsDirect/levels:5"},
                                       {"BM_CareerThroughMenus/levels:60", "BM_LevelsDirect/levels:60"}});
}
