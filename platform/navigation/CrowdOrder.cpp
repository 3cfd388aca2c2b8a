#include "platform/navigation/CrowdOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Steps between sorts: agents walk less than a cell's width in that time.
constexpr int kSortEvery = 30;
constexpr float kCellsPerMetre = 1.0f / 8.0f;

// A cell coordinate as 16 bits (cells far out share the edge ones), spread over the even bits.
uint32_t Spread(float metres) {
  const float cell = std::floor(metres * kCellsPerMetre) + 32768.0f;
  uint32_t v = std::isfinite(cell) ? static_cast<uint32_t>(std::clamp(cell, 0.0f, 65535.0f)) : 0;
  v = (v | (v << 8)) & 0x00ff00ffu;
  v = (v | (v << 4)) & 0x0f0f0f0fu;
  v = (v | (v << 2)) & 0x33333333u;
  v = (v | (v << 1)) & 0x55555555u;
  return v;
}

}  // namespace

const std::vector<int>& CrowdOrder::Update(CrowdAgents& agents) {
  if (++age_ >= kSortEvery || order_.empty())
    Sort(agents);
  else if (agents.changes() != seenChanges_)
    Mend(agents);
  seenChanges_ = agents.changes();
  return order_;
}

void CrowdOrder::Sort(CrowdAgents& agents) {
  keyed_.clear();
  for (int slot : agents.active()) {
    const float* p = agents[slot].npos;
    keyed_.emplace_back(Spread(p[0]) | (Spread(p[2]) << 1), slot);
  }
  std::sort(keyed_.begin(), keyed_.end());
  order_.clear();
  for (const auto& entry : keyed_) order_.push_back(entry.second);
  age_ = 0;
}

void CrowdOrder::Mend(CrowdAgents& agents) {
  listed_.assign(static_cast<size_t>(agents.slots()), 0);
  size_t kept = 0;
  for (int slot : order_)
    if (slot < agents.slots() && agents[slot].active && !listed_[static_cast<size_t>(slot)]) {
      listed_[static_cast<size_t>(slot)] = 1;
      order_[kept++] = slot;
    }
  order_.resize(kept);
  for (int slot : agents.active())
    if (!listed_[static_cast<size_t>(slot)]) order_.push_back(slot);
}

}  // namespace engine
