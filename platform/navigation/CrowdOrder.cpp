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
  if (agents.changes() == sortedAt_ && ++age_ < kSortEvery) return order_;
  keyed_.clear();
  for (int slot : agents.active()) {
    const float* p = agents[slot].npos;
    keyed_.emplace_back(Spread(p[0]) | (Spread(p[2]) << 1), slot);
  }
  std::sort(keyed_.begin(), keyed_.end());
  order_.clear();
  for (const auto& entry : keyed_) order_.push_back(entry.second);
  sortedAt_ = agents.changes();
  age_ = 0;
  return order_;
}

}  // namespace engine
