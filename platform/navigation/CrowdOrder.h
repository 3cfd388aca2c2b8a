#pragma once
// The order in which the crowd's passes hand agents to threads: by place, along a Z-order curve of
// 8-metre cells, so that a thread's share of a pass is a few neighbourhoods whose agents read each
// other, rather than agents scattered over the whole mesh. Within a pass no agent's result depends
// on the order, so the order is a matter of speed only. It is sorted every so many steps, as agents
// walk; in between, agents that leave drop out of it and agents that come join at its end.
#include "platform/navigation/CrowdAgents.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// Active agents sorted by place.
class CrowdOrder {
 public:
  /// The active agents by place, sorted again or mended when needed.
  const std::vector<int>& Update(CrowdAgents& agents);
  /// Bytes held.
  size_t bytes() const {
    return keyed_.capacity() * sizeof(keyed_[0]) + order_.capacity() * sizeof(int) + listed_.capacity();
  }

 private:
  void Sort(CrowdAgents& agents);
  void Mend(CrowdAgents& agents);

  std::vector<std::pair<uint32_t, int>> keyed_;  // (place key, slot), reused
  std::vector<int> order_;
  std::vector<unsigned char> listed_;  // per slot, while mending: already in order_
  uint64_t seenChanges_ = 0;           // the agents' change count at the last update
  int age_ = 0;                        // steps since the last sort
};

}  // namespace engine
