#pragma once
// The timeline `sirens crowd` records: once a simulated minute, the population's size, its
// zombies, the deaths and births since the last row, the citizens' mean energy, the share of them
// in each Markov state, and the diversity of their kinds.
#include <array>
#include <string>
#include <vector>

namespace sirens::app {

/// One row of the timeline.
struct CrowdRow {
  /// Number of Markov states of a citizen's chain.
  static constexpr int kStates = 13;

  /// Game time of the row, in minutes.
  double minute = 0;
  /// Citizens in the population (alive or zombie).
  int size = 0;
  /// Citizens walking to their cemetery as zombies.
  int zombies = 0;
  /// Citizens that turned zombie since the last row.
  int deaths = 0;
  /// Citizens reborn since the last row.
  int births = 0;
  /// Mean energy of the living citizens (0 without any).
  float meanEnergy = 0;
  /// Share of the living citizens in each Markov state.
  std::array<float, kStates> states{};
  /// Shannon index of the living citizens' kinds.
  float shannon = 0;
  /// Its evenness.
  float evenness = 0;
};

/// Watches the population frame by frame and measures it for each row.
class CrowdTimeline {
 public:
  /// Counts the deaths (alive to zombie) and births (zombie to alive) since the last frame.
  void Watch();
  /// Measures the population now as the row at minute; the counts start again.
  const CrowdRow& Add(double minute);
  /// The rows so far.
  const std::vector<CrowdRow>& rows() const { return rows_; }
  /// The rows as CSV with a header line.
  std::string Csv() const;

 private:
  std::vector<int> last_;  // each listed citizen's state at the last frame (−1 for an empty slot)
  int deaths_ = 0;
  int births_ = 0;
  std::vector<CrowdRow> rows_;
};

}  // namespace sirens::app
