#pragma once
// A spatial hash of the crowd's agents for neighbour queries, rebuilt each step. Agents are filed
// by the cell under their position; a cell's agents keep the order in which they were filed, so a
// query visits candidates in an order fixed by positions and that order alone. Each entry keeps a
// copy of the agent's position and height, so a query reads one compact array.
#include "platform/navigation/CrowdAgents.h"

#include <cmath>
#include <vector>

namespace engine {

/// Agents filed by the square cell they stand in.
class CrowdGrid {
 public:
  /// Cells of cellSize metres (> 0) on a side.
  explicit CrowdGrid(float cellSize) : inverse_(1.0f / cellSize) {}

  /// Files the listed agents (slots of agents, in the order given) by position.
  void Build(const CrowdAgents& agents, const std::vector<int>& members);

  /// Calls visit(slot, position, height) for every filed agent whose position lies within the square
  /// of half-side range around p (x and z; y is not tested), cell by cell in rows of increasing z.
  template <typename Visit>
  void Query(const float* p, float range, const Visit& visit) const {
    const int x0 = Cell(p[0] - range), x1 = Cell(p[0] + range);
    const int z0 = Cell(p[2] - range), z1 = Cell(p[2] + range);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        const unsigned bucket = Bucket(x, z);
        for (unsigned e = start_[bucket]; e < start_[bucket + 1]; ++e) {
          const Entry& entry = entries_[e];
          if (entry.x == x && entry.z == z) visit(entry.agent, entry.position, entry.height);
        }
      }
  }

  /// Bytes held.
  size_t bytes() const {
    return (start_.capacity() + cursor_.capacity()) * sizeof(unsigned) + entries_.capacity() * sizeof(Entry);
  }

 private:
  struct Entry {
    int agent;
    int x, z;  // the cell
    float position[3];
    float height;
  };

  int Cell(float coordinate) const {
    // Far-off or broken coordinates share the outermost cells rather than overflow.
    const float c = std::floor(coordinate * inverse_);
    return std::isfinite(c) ? static_cast<int>(std::fmax(-1e9f, std::fmin(1e9f, c))) : 0;
  }
  unsigned Bucket(int x, int z) const {
    return ((static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(z) * 19349663u)) & mask_;
  }

  float inverse_;  // cells per metre
  unsigned mask_ = 0;
  std::vector<unsigned> start_;  // first entry of each bucket, and one past the last bucket's end
  std::vector<Entry> entries_;   // grouped by bucket, in filing order within a bucket
  std::vector<unsigned> cursor_;  // while building, each bucket's next free entry (kept for its memory)
};

}  // namespace engine
