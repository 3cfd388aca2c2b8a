#pragma once
// The order in which the crowd's passes hand agents to threads: by place, along a Z-order curve of
// 8-metre cells, so that a thread's share of a pass is a few neighbourhoods whose agents read each
// other, rather than agents scattered over the whole mesh. Within a pass no agent's result depends
// on the order, so the order is a matter of speed only. It is sorted again when agents come or go
// and every so many steps, as agents walk.
#include "platform/navigation/CrowdAgents.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// Active agents sorted by place.
class CrowdOrder {
 public:
  /// The active agents by place, sorted again when needed.
  const std::vector<int>& Update(CrowdAgents& agents);
  /// Bytes held.
  size_t bytes() const { return keyed_.capacity() * sizeof(keyed_[0]) + order_.capacity() * sizeof(int); }

 private:
  std::vector<std::pair<uint32_t, int>> keyed_;  // (place key, slot), reused
  std::vector<int> order_;
  uint64_t sortedAt_ = ~uint64_t{0};  // the agents' change count when last sorted
  int age_ = 0;                       // steps since then
};

}  // namespace engine
