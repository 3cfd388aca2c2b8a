// Soaks of the pedestrian simulation: the Sandbox with 2,000 citizens, headless, for a long stretch
// of game time, checked as a long-running game must hold up. Every ten simulated seconds the test
// counts the population and the engine (tests/soak/PopulationCensus.h) and reads the process's
// memory. No position may be NaN, infinite or far outside the city at any time; once generation is
// over (the warm-up) the population keeps its size — 2,000 citizens, alive or walking to their
// cemetery as zombies, no empty slot — and the pedestrians, workers, objects and navigation agents
// keep their counts, the physics objects theirs but for traffic cars waiting off the road; routines
// and invokes stay within what the population held at the end of the warm-up; resident memory and
// the heap in use stay within a few percent of their warm-up readings; and no error or exception
// is logged.
//
// SIRENS_SOAK_MINUTES sets the length in simulated minutes (default 5) and SIRENS_SOAK_CITIZENS the
// population (default 2,000): ctest's `soak.ci` runs them for five minutes in continuous
// integration, `soak.hour` for sixty (`ctest --preset soak`). A second test replays a short run of a smaller
// population with one thread and with two and expects the same end, position for position.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/Gajo.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "tests/soak/LogTally.h"
#include "tests/soak/PopulationCensus.h"
#include "tests/soak/ProcessMemory.h"
#include "tests/soak/SandboxSession.h"

namespace {

using sirens::testing::LogTally;
using sirens::testing::Mebibytes;
using sirens::testing::PopulationCensus;
using sirens::testing::ProcessMemory;
using sirens::testing::SandboxSession;

// Generation makes one adult every 0.05 s (100 s for 2,000); the warm-up adds this much game time
// to let the newest citizens' first ticks, paths and memories settle before the baseline is taken.
constexpr double kGenerationSeconds = 0.05;
constexpr double kSettleSeconds = 50;
// Game time between two readings.
constexpr double kSampleSeconds = 10;
// Share by which resident memory or the heap in use may grow past its warm-up reading, and an
// absolute allowance on top for the allocator's page-sized steps.
constexpr double kFlatShare = 0.05;
constexpr size_t kFlatSlackBytes = size_t{2} << 20;
// Share by which routines and invokes may exceed their warm-up figures: each citizen's clock is a
// routine that comes and goes with its life cycle, so the count breathes a little.
constexpr double kSchedulerShare = 0.10;
// Share by which the physics world's objects may exceed their warm-up count: a traffic car stuck in
// the way is taken off the road, out of the world, until a free place is found for it, so a reading
// taken while one waits counts its body and triggers short.
constexpr double kTrafficShare = 0.02;

// What a soak runs: SIRENS_SOAK_CITIZENS adults (default 2,000) for SIRENS_SOAK_MINUTES simulated
// minutes (default 5).
struct SoakPlan {
  size_t citizens = 2000;
  double seconds = 300;
  double warmUpSeconds = 0;

  static SoakPlan FromEnvironment() {
    SoakPlan plan;
    if (const char* text = std::getenv("SIRENS_SOAK_CITIZENS"); text && std::atoi(text) > 0)
      plan.citizens = static_cast<size_t>(std::atoi(text));
    if (const char* text = std::getenv("SIRENS_SOAK_MINUTES"); text && std::atof(text) > 0)
      plan.seconds = std::atof(text) * 60;
    const double warm = static_cast<double>(plan.citizens) * kGenerationSeconds + kSettleSeconds;
    plan.warmUpSeconds = std::ceil(warm / kSampleSeconds) * kSampleSeconds;
    return plan;
  }
};

// The first sample at which each kind of check failed, with the count of failing samples.
class Findings {
 public:
  void Check(bool ok, const std::string& kind, double minute, const std::string& detail) {
    if (ok) return;
    for (Finding& f : findings_)
      if (f.kind == kind) {
        ++f.samples;
        return;
      }
    findings_.push_back({kind, engine::Str("first at minute ", static_cast<float>(minute), ": ", detail), 1});
  }
  bool empty() const { return findings_.empty(); }
  std::string Text() const {
    std::string text;
    for (const Finding& f : findings_) text += engine::Str(f.kind, " (", f.samples, " samples), ", f.first, "\n");
    return text;
  }

 private:
  struct Finding {
    std::string kind, first;
    int samples;
  };
  std::vector<Finding> findings_;
};

// At most allowed, grown by share.
bool Within(size_t value, size_t allowed, double share, size_t slack = 0) {
  return static_cast<double>(value) <= static_cast<double>(allowed) * (1 + share) + static_cast<double>(slack);
}

struct Reading {
  double minute;
  ProcessMemory memory;
  PopulationCensus census;
};

void Print(const std::string& line) {
  std::printf("soak: %s\n", line.c_str());
  std::fflush(stdout);
}

std::string MemoryText(const ProcessMemory& m) {
  char text[96];
  std::snprintf(text, sizeof text, "resident %.1f MiB, heap in use %.1f MiB", Mebibytes(m.residentBytes),
                Mebibytes(m.heapInUseBytes));
  return text;
}

// The checks of one reading: positions always; once warmed up, the population's size and the
// engine's counts against the warm-up reading.
void CheckReading(const Reading& r, const std::optional<Reading>& warm, size_t citizens, Findings& findings) {
  const PopulationCensus& c = r.census;
  findings.Check(c.nonFinite == 0, "non-finite positions", r.minute, c.Line());
  findings.Check(c.astray == 0, "pedestrians far outside the city", r.minute, c.Line());
  findings.Check(std::isfinite(c.meanEnergy), "non-finite mean energy", r.minute, c.Line());
  if (!warm) return;
  const PopulationCensus& w = warm->census;
  findings.Check(c.slots == citizens && c.emptySlots == 0 && c.unsettled == 0 && c.alive + c.zombies == citizens,
                 "population size", r.minute, c.Line());
  findings.Check(c.pedestrians == w.pedestrians && c.workers == w.workers, "pedestrian count", r.minute,
                 engine::Str(c.Line(), " (warm-up: ", w.Line(), ")"));
  findings.Check(c.objects == w.objects && c.agents == w.agents && Within(c.physicsObjects, w.physicsObjects, kTrafficShare),
                 "engine object count", r.minute, engine::Str(c.Line(), " (warm-up: ", w.Line(), ")"));
  findings.Check(Within(c.routines, w.routines, kSchedulerShare) && Within(c.invokes, w.invokes, kSchedulerShare),
                 "routines or invokes", r.minute, engine::Str(c.Line(), " (warm-up: ", w.Line(), ")"));
}

TEST(Soak, ThePopulationKeepsItsNumbersAndItsMemoryFlat) {
  const SoakPlan plan = SoakPlan::FromEnvironment();
  const double seconds = plan.seconds, minutes = seconds / 60;
  ASSERT_GT(seconds, plan.warmUpSeconds + kSampleSeconds)
      << "SIRENS_SOAK_MINUTES must leave time after the warm-up of " << plan.warmUpSeconds << " s";
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  // Wall and processor time so far, as "123 s (cpu 120 s)": on a busy machine the second says
  // what the run costs.
  const auto spent = [&] {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return engine::Str(static_cast<int>(wall), " s (cpu ", static_cast<int>(cpu), " s)");
  };

  LogTally log;
  SandboxSession session(static_cast<int>(plan.citizens), 0);
  const ProcessMemory atStart = ProcessMemory::Read();
  Print(engine::Str(plan.citizens, " citizens for ", static_cast<float>(minutes), " simulated minutes; at start ",
                    MemoryText(atStart)));

  std::vector<Reading> readings;
  readings.reserve(static_cast<size_t>(seconds / kSampleSeconds) + 2);
  Findings findings;
  std::optional<Reading> warm;
  for (double at = kSampleSeconds; at <= seconds + 1e-9; at += kSampleSeconds) {
    SandboxSession::RunUntil(at);
    readings.push_back({at / 60, ProcessMemory::Read(), PopulationCensus::Take()});
    const Reading& r = readings.back();
    CheckReading(r, warm, plan.citizens, findings);
    const bool warmedUp = !warm && at >= plan.warmUpSeconds;
    if (warmedUp) warm = r;
    if (static_cast<long>(at) % 60 == 0 || warmedUp)
      Print(engine::Str("minute ", static_cast<float>(r.minute), " after ", spent(), ": ", MemoryText(r.memory), "; ",
                        r.census.Line()));
  }
  ASSERT_TRUE(warm);
  const Reading& last = readings.back();

  // The highest reading after the warm-up: memory that grew and fell back again counts too.
  ProcessMemory peak = warm->memory;
  for (const Reading& r : readings) {
    if (r.minute <= warm->minute) continue;
    peak.residentBytes = std::max(peak.residentBytes, r.memory.residentBytes);
    peak.heapInUseBytes = std::max(peak.heapInUseBytes, r.memory.heapInUseBytes);
  }
  findings.Check(Within(peak.residentBytes, warm->memory.residentBytes, kFlatShare, kFlatSlackBytes),
                 "resident memory growth", last.minute,
                 engine::Str("peak ", MemoryText(peak), " against ", MemoryText(warm->memory), " after the warm-up"));
  findings.Check(Within(peak.heapInUseBytes, warm->memory.heapInUseBytes, kFlatShare, kFlatSlackBytes), "heap growth",
                 last.minute,
                 engine::Str("peak ", MemoryText(peak), " against ", MemoryText(warm->memory), " after the warm-up"));
  findings.Check(log.Faults() == 0, "errors logged", last.minute, log.Summary());

  Print(engine::Str("done: ", static_cast<float>(minutes), " simulated minutes in ", spent(), "; at start ",
                    MemoryText(atStart), "; after the warm-up ", MemoryText(warm->memory), "; at the end ",
                    MemoryText(last.memory), "; highest after the warm-up ", MemoryText(peak)));
  Print(engine::Str("log: ", log.Summary()));
  EXPECT_TRUE(findings.empty()) << findings.Text();
}

// Where every pedestrian stands and what every citizen is, bit for bit.
struct Snapshot {
  std::vector<float> positions;
  std::vector<int> citizens;  // id, life-cycle state and Markov state of each slot
  std::vector<float> energies;
  bool operator==(const Snapshot&) const = default;

  static Snapshot Take() {
    Snapshot s;
    for (const crowd::Gajo* g : crowd::Gajo::All()) {
      const engine::Vector3 p = g->transform()->position();
      s.positions.insert(s.positions.end(), {p.x, p.y, p.z});
    }
    for (const auto& ref : crowd::CitizenFactory::listaGajos) {
      const crowd::GajoCitizen* g = ref.get();
      if (!g) continue;
      const int state = g->behavior && g->behavior->myMarkov ? g->behavior->myMarkov->currentState : -1;
      s.citizens.insert(s.citizens.end(), {g->id, static_cast<int>(g->iEstado), state});
      s.energies.push_back(g->metabolism ? g->metabolism->energy : 0);
    }
    return s;
  }
};

TEST(Soak, AShortRunReplaysToTheSameEndOnOneThreadOrTwo) {
  constexpr int kReplayCitizens = 60;
  constexpr double kReplaySeconds = 30;
  Snapshot ends[2];
  for (int threads : {1, 2}) {
    SandboxSession session(kReplayCitizens, threads);
    SandboxSession::RunUntil(kReplaySeconds);
    ends[threads - 1] = Snapshot::Take();
  }
  ASSERT_EQ(ends[0].citizens.size(), 3u * kReplayCitizens) << "every citizen is made well within the run";
  EXPECT_EQ(ends[0].citizens, ends[1].citizens);
  EXPECT_EQ(ends[0].energies, ends[1].energies);
  EXPECT_EQ(ends[0].positions, ends[1].positions);
}

}  // namespace
