#pragma once
// A grid of the crowd's agents for neighbour queries, rebuilt each step over the rectangle the
// agents stand in. Cells are numbered row by row, so a query reads one run of entries per row of
// cells it covers. The cells are as wide as asked, or wider where the agents spread over so large
// an area that the grid would hold far more cells than agents. A cell's agents keep the order in
// which they were filed, so a query visits candidates in an order fixed by positions alone. Each
// entry keeps a copy of the agent's position and height, so a query reads one compact array.
#include "platform/navigation/CrowdAgents.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Agents filed by the square cell they stand in.
class CrowdGrid {
 public:
  /// Cells of at least cellSize metres (> 0) on a side.
  explicit CrowdGrid(float cellSize) : narrowest_(cellSize) {}

  /// Files the listed agents (slots of agents, in the order given) by position.
  void Build(const CrowdAgents& agents, const std::vector<int>& members);

  /// Calls visit(slot, position, height) for every filed agent in the cells that the square of
  /// half-side range around p covers (x and z; y is not tested): those within it and some near it.
  template <typename Visit>
  void Query(const float* p, float range, const Visit& visit) const {
    const int x0 = std::max(0, Cell(p[0] - range, originX_)), x1 = std::min(columns_ - 1, Cell(p[0] + range, originX_));
    const int z0 = std::max(0, Cell(p[2] - range, originZ_)), z1 = std::min(rows_ - 1, Cell(p[2] + range, originZ_));
    for (int z = z0; z <= z1 && x0 <= x1; ++z) {
      const unsigned* row = &start_[static_cast<size_t>(z) * static_cast<size_t>(columns_)];
      for (unsigned e = row[x0]; e < row[x1 + 1]; ++e)
        visit(entries_[e].agent, entries_[e].position, entries_[e].height);
    }
  }

  /// Bytes held.
  size_t bytes() const { return start_.capacity() * sizeof(unsigned) + entries_.capacity() * sizeof(Entry); }

 private:
  struct Entry {
    int agent;
    float position[3];
    float height;
  };

  // The column (or row) of coordinate v, -1 before the grid and past its end after it; broken
  // coordinates come out as -1.
  int Cell(float v, float origin) const;
  size_t IndexOf(const float* p) const;

  float narrowest_;  // the cell size asked for
  float inverse_ = 1;  // cells per metre
  float originX_ = 0, originZ_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<unsigned> start_;  // first entry of each cell, row by row, and one past the last cell's end
  std::vector<Entry> entries_;   // grouped by cell, in filing order within a cell
};

}  // namespace engine
