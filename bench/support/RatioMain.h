#pragma once
// A benchmark main that runs every benchmark, prints Google Benchmark's usual table, then the
// ratios a program asks for, from the same run: "A / B = r" for each pair of benchmark names, and
// shares: "(A - B) / A = s", the part of A that B leaves out.
// A benchmark is named by its function and arguments ("BM_Step/agents:1000"), without the
// min-time, iteration, repetition or real-time suffixes. Its time is the mean over repetitions:
// Google Benchmark's own mean where it reports one (also under --benchmark_report_aggregates_only),
// else the mean of the repetitions reported. Each ratio is printed of real times and, beside it, of
// CPU times (the main thread's), which a machine shared with other work disturbs far less: for two
// cases on one core the CPU ratio is the one to read there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sirens::bench {

/// Console reporter that also keeps each benchmark's mean real time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      Time& t = times_[Key(r)];
      if (r.run_type == Run::RT_Iteration) {
        t.sum += r.GetAdjustedRealTime();
        t.cpuSum += r.GetAdjustedCPUTime();
        ++t.repetitions;
      } else if (r.aggregate_name == "mean") {
        t.mean = r.GetAdjustedRealTime();
        t.cpuMean = r.GetAdjustedCPUTime();
        t.hasMean = true;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  /// Prints numerator / denominator for each pair that ran.
  void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::printf("\nRatios (same run, mean real time; of CPU time in brackets):\n");
    for (const auto& [num, den] : pairs) {
      const double a = MeanOf(num), b = MeanOf(den);
      if (a <= 0 || b <= 0) continue;
      const double ca = MeanOf(num, true), cb = MeanOf(den, true);
      std::printf("  %-50s / %-40s = %8.2f  (%.2f)\n", num.c_str(), den.c_str(), a / b, cb > 0 ? ca / cb : 0.0);
    }
  }
  /// Prints (whole - part) / whole, as a percentage, for each pair that ran.
  void PrintShares(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    if (pairs.empty()) return;
    std::printf("\nShares (same run):\n");
    for (const auto& [whole, part] : pairs) {
      const double a = MeanOf(whole), b = MeanOf(part);
      if (a <= 0 || b <= 0) continue;
      std::printf("  (%s - %s) / %s = %5.1f %%\n", whole.c_str(), part.c_str(), whole.c_str(), 100.0 * (a - b) / a);
    }
  }

 private:
  struct Time {
    double sum = 0, cpuSum = 0;
    int repetitions = 0;
    double mean = 0, cpuMean = 0;
    bool hasMean = false;
  };

  static std::string Key(const Run& r) {
    return r.run_name.args.empty() ? r.run_name.function_name : r.run_name.function_name + "/" + r.run_name.args;
  }
  // The benchmark's mean real (or CPU) time, or 0 when it did not run.
  double MeanOf(const std::string& name, bool cpu = false) const {
    auto it = times_.find(name);
    if (it == times_.end()) return 0;
    const Time& t = it->second;
    if (t.hasMean) return cpu ? t.cpuMean : t.mean;
    return t.repetitions > 0 ? (cpu ? t.cpuSum : t.sum) / t.repetitions : 0;
  }

  std::map<std::string, Time> times_;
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
