/*
 * Sizes the grid and numbers its cells for Build's counting sort. Bounds gathers the rectangle,
 * Lay fits cells to it, and IndexOf then reads that layout, so Lay must run first.
 */
#include "platform/navigation/CrowdGrid.h"

namespace engine {

namespace {
// Cells allowed per point (and at least this many in all) before the cells grow wider.
constexpr size_t kCellsPerPoint = 4;
constexpr size_t kFewestCells = 4096;
}  // namespace

void CrowdGrid::Bounds::Add(const float* p) {
  // Such a point is still filed, as IndexOf clamps it into an edge cell.
  if (!std::isfinite(p[0]) || !std::isfinite(p[2])) return;
  minX = any ? std::min(minX, p[0]) : p[0];
  maxX = any ? std::max(maxX, p[0]) : p[0];
  minZ = any ? std::min(minZ, p[2]) : p[2];
  maxZ = any ? std::max(maxZ, p[2]) : p[2];
  any = true;
}

void CrowdGrid::Lay(const Bounds& b, size_t count) {
  const double most = static_cast<double>(std::max(kFewestCells, kCellsPerPoint * count));
  const double width = static_cast<double>(b.maxX) - b.minX, depth = static_cast<double>(b.maxZ) - b.minZ;
  // With 10 points over 1000 by 1000 m, 1 m cells double to 16 m: 63 * 63 = 3969 cells, within
  // 4096.
  double size = narrowest_;
  while ((std::floor(width / size) + 1) * (std::floor(depth / size) + 1) > most) size *= 2;
  columns_ = static_cast<int>(std::floor(width / size)) + 1;
  rows_ = static_cast<int>(std::floor(depth / size)) + 1;
  inverse_ = static_cast<float>(1.0 / size);
  originX_ = b.minX;
  originZ_ = b.minZ;
  start_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
}

size_t CrowdGrid::IndexOf(const float* p) const {
  const int x = std::clamp(Cell(p[0], originX_), 0, columns_ - 1);
  const int z = std::clamp(Cell(p[2], originZ_), 0, rows_ - 1);
  return static_cast<size_t>(z) * static_cast<size_t>(columns_) + static_cast<size_t>(x);
}

}  // namespace engine
