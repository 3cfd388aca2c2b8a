/*
 * Hands out agent slots, reusing the last one freed before making a new one, and adds a block of
 * 256 records when the slot count fills the last. Takes and releases only mark the active list
 * stale; the next read rebuilds it.
 */
#include "platform/navigation/CrowdAgents.h"

#include "platform/navigation/CrowdWorker.h"

namespace engine {

int CrowdAgents::Take() {
  int i = 0;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    if ((slots_ & kBlockMask) == 0) blocks_.emplace_back(new dtCrowdAgent[static_cast<size_t>(kBlockMask) + 1]());
    i = slots_++;
    // A reused slot skips this, as Release leaves its corridor buffer in place.
    if (!(*this)[i].corridor.init(kCrowdMaxPath)) {
      --slots_;
      return -1;
    }
  }
  (*this)[i].active = true;
  activeStale_ = true;
  ++changes_;
  return i;
}

void CrowdAgents::Release(int i) {
  (*this)[i].active = false;
  free_.push_back(i);
  activeStale_ = true;
  ++changes_;
}

const std::vector<int>& CrowdAgents::active() {
  if (activeStale_) {
    active_.clear();
    for (int i = 0; i < slots_; ++i)
      if ((*this)[i].active) active_.push_back(i);
    activeStale_ = false;
  }
  return active_;
}

size_t CrowdAgents::bytes() const {
  // Records are counted by whole blocks, so the subtraction below leaves only each slot's
  // corridor.
  const size_t perSlot = sizeof(dtCrowdAgent) + kCrowdMaxPath * sizeof(dtPolyRef);
  return blocks_.size() * (static_cast<size_t>(kBlockMask) + 1) * sizeof(dtCrowdAgent) +
         static_cast<size_t>(slots_) * (perSlot - sizeof(dtCrowdAgent)) +
         (free_.capacity() + active_.capacity()) * sizeof(int);
}

void CrowdAgents::Clear() {
  blocks_.clear();
  free_.clear();
  active_.clear();
  activeStale_ = false;
  slots_ = 0;
}

}  // namespace engine
