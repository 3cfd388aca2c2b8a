#pragma once
// A benchmark main that runs every benchmark, prints Google Benchmark's usual table, then the
// ratios a program asks for, from the same run: "A / B = r" for each pair of benchmark names, and
// shares: "(A - B) / A = s", the part of A that B leaves out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sirens::bench {

/// Console reporter that also keeps each benchmark's real time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean") times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  /// Prints numerator / denominator for each pair that ran.
  void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::printf("\nRatios (same run):\n");
    for (const auto& [num, den] : pairs) {
      auto a = times_.find(num), b = times_.find(den);
      if (a == times_.end() || b == times_.end() || b->second == 0) continue;
      std::printf("  %-50s / %-40s = %8.2f\n", num.c_str(), den.c_str(), a->second / b->second);
    }
  }
  /// Prints (whole - part) / whole, as a percentage, for each pair that ran.
  void PrintShares(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    if (pairs.empty()) return;
    std::printf("\nShares (same run):\n");
    for (const auto& [whole, part] : pairs) {
      auto a = times_.find(whole), b = times_.find(part);
      if (a == times_.end() || b == times_.end() || a->second == 0) continue;
      std::printf("  (%s - %s) / %s = %5.1f %%\n", whole.c_str(), part.c_str(), whole.c_str(),
                  100.0 * (a->second - b->second) / a->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

/// Runs the benchmarks and prints the ratios and shares; returns the exit code.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs,
                         const std::vector<std::pair<std::string, std::string>>& shares = {}) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pairs);
  reporter.PrintShares(shares);
  benchmark::Shutdown();
  return 0;
}

}  // namespace sirens::bench
