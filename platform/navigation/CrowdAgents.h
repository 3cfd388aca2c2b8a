#pragma once
// The crowd's agent records, kept in blocks so that a record never moves: an agent's index stays
// its own until it leaves, however far the crowd grows. Each record is DetourCrowd's agent type, so
// code that reads an agent's state reads the fields Detour documents.
#include <recastnavigation/DetourCrowd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// True while an agent walks to a target (rather than standing or only told a velocity).
inline bool HasMoveTarget(const dtCrowdAgent& a) {
  return a.targetState != DT_CROWDAGENT_TARGET_NONE && a.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

/// Slots of crowd agents with stable indices.
class CrowdAgents {
 public:
  /// Takes a free slot and marks it active (its other fields as the last holder left them); -1
  /// when the corridor's buffer could not be allocated.
  int Take();
  /// Frees slot i.
  void Release(int i);
  /// The record in slot i (taken or not).
  dtCrowdAgent& operator[](int i) { return blocks_[static_cast<size_t>(i >> kBlockBits)][i & kBlockMask]; }
  /// The same, read only.
  const dtCrowdAgent& operator[](int i) const {
    return blocks_[static_cast<size_t>(i >> kBlockBits)][i & kBlockMask];
  }
  /// Slots made so far, taken or free.
  int slots() const { return slots_; }
  /// The taken slots in increasing order: the order in which every pass visits agents.
  const std::vector<int>& active();
  /// Counts takes and releases: a new value means a changed set of agents.
  uint64_t changes() const { return changes_; }
  /// Bytes held for the records and their corridors.
  size_t bytes() const;
  /// Frees everything.
  void Clear();

 private:
  static constexpr int kBlockBits = 8;
  static constexpr int kBlockMask = (1 << kBlockBits) - 1;

  std::vector<std::unique_ptr<dtCrowdAgent[]>> blocks_;
  std::vector<int> free_;
  std::vector<int> active_;
  bool activeStale_ = false;  // a slot was taken or freed since active_ was listed
  uint64_t changes_ = 0;
  int slots_ = 0;
};

}  // namespace engine
