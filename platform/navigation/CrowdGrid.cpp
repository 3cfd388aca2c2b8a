#include "platform/navigation/CrowdGrid.h"

#include <cmath>

namespace engine {

namespace {
// Cells allowed per agent (and at least this many in all) before the cells grow wider.
constexpr size_t kCellsPerAgent = 4;
constexpr size_t kFewestCells = 4096;
}  // namespace

int CrowdGrid::Cell(float v, float origin) const {
  const float c = std::floor((v - origin) * inverse_);
  // Coordinates past either end (or not numbers) are clamped short of overflowing an int.
  return static_cast<int>(std::fmin(std::fmax(c, -1.0f), static_cast<float>(std::max(columns_, rows_))));
}

size_t CrowdGrid::IndexOf(const float* p) const {
  const int x = std::clamp(Cell(p[0], originX_), 0, columns_ - 1);
  const int z = std::clamp(Cell(p[2], originZ_), 0, rows_ - 1);
  return static_cast<size_t>(z) * static_cast<size_t>(columns_) + static_cast<size_t>(x);
}

void CrowdGrid::Build(const CrowdAgents& agents, const std::vector<int>& members) {
  // The rectangle of the agents' (finite) positions.
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  bool any = false;
  for (int slot : members) {
    const float* p = agents[slot].npos;
    if (!std::isfinite(p[0]) || !std::isfinite(p[2])) continue;
    minX = any ? std::min(minX, p[0]) : p[0];
    maxX = any ? std::max(maxX, p[0]) : p[0];
    minZ = any ? std::min(minZ, p[2]) : p[2];
    maxZ = any ? std::max(maxZ, p[2]) : p[2];
    any = true;
  }
  const double most = static_cast<double>(std::max(kFewestCells, kCellsPerAgent * members.size()));
  const double width = static_cast<double>(maxX) - minX, depth = static_cast<double>(maxZ) - minZ;
  double size = narrowest_;
  while ((std::floor(width / size) + 1) * (std::floor(depth / size) + 1) > most) size *= 2;
  columns_ = static_cast<int>(std::floor(width / size)) + 1;
  rows_ = static_cast<int>(std::floor(depth / size)) + 1;
  inverse_ = static_cast<float>(1.0 / size);
  originX_ = minX;
  originZ_ = minZ;

  // Counting sort by cell: count, turn counts into starts, then place in filing order.
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  start_.assign(cells + 1, 0);
  for (int slot : members) ++start_[IndexOf(agents[slot].npos) + 1];
  for (size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
  entries_.resize(members.size());
  for (int slot : members) {
    const dtCrowdAgent& a = agents[slot];
    // The cell's start moves on as it fills; the starts are mended below.
    entries_[start_[IndexOf(a.npos)]++] = Entry{slot, {a.npos[0], a.npos[1], a.npos[2]}, a.params.height};
  }
  for (size_t c = cells; c > 0; --c) start_[c] = start_[c - 1];
  start_[0] = 0;
}

}  // namespace engine
