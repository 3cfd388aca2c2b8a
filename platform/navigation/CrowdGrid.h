#pragma once
// A grid of points for neighbour queries: the crowd's agents, rebuilt each step, or any other
// set of bodies a caller files by position. The grid covers the rectangle the points stand in.
// Cells are numbered row by row, so a query reads one run of entries per row of cells it covers.
// The cells are as wide as asked, or wider where the points spread over so large an area that the
// grid would hold far more cells than points. A cell's points keep the order in which they were
// filed, so a query visits candidates in an order fixed by positions alone. Each entry keeps a
// copy of the point's position and height, so a query reads one compact array.
#include "platform/navigation/CrowdAgents.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

/// Points filed by the square cell they stand in.
class CrowdGrid {
 public:
  /// What is filed of one point: the caller's number for it, where it stands, its height.
  struct Item {
    int id;
    const float* position;
    float height;
  };

  /// Cells of at least cellSize metres (> 0) on a side.
  explicit CrowdGrid(float cellSize) : narrowest_(cellSize) {}

  /// Files the listed agents (slots of agents, in the order given) by position; an entry's id is its slot.
  void Build(const CrowdAgents& agents, const std::vector<int>& members) {
    Build(members.size(), [&](size_t i) {
      const dtCrowdAgent& a = agents[members[i]];
      return Item{members[i], a.npos, a.params.height};
    });
  }

  /// Files count points by position, in the order 0 … count − 1; item(i) gives point i's Item.
  template <typename ItemOf>
  void Build(size_t count, const ItemOf& item) {
    Bounds bounds;
    for (size_t i = 0; i < count; ++i) bounds.Add(item(i).position);
    Lay(bounds, count);
    // Counting sort by cell: count, turn counts into starts, then place in filing order.
    for (size_t i = 0; i < count; ++i) ++start_[IndexOf(item(i).position) + 1];
    const size_t cells = start_.size() - 1;
    for (size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
    entries_.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const Item it = item(i);
      // The cell's start moves on as it fills; the starts are mended below.
      entries_[start_[IndexOf(it.position)]++] = Entry{it.id, {it.position[0], it.position[1], it.position[2]}, it.height};
    }
    for (size_t c = cells; c > 0; --c) start_[c] = start_[c - 1];
    start_[0] = 0;
  }

  /// Calls visit(id, position, height) for every filed point in the cells that the square of
  /// half-side range around p covers (x and z; y is not tested): those within it and some near it.
  template <typename Visit>
  void Query(const float* p, float range, const Visit& visit) const {
    const int x0 = std::max(0, Cell(p[0] - range, originX_)), x1 = std::min(columns_ - 1, Cell(p[0] + range, originX_));
    const int z0 = std::max(0, Cell(p[2] - range, originZ_)), z1 = std::min(rows_ - 1, Cell(p[2] + range, originZ_));
    for (int z = z0; z <= z1 && x0 <= x1; ++z) {
      const unsigned* row = &start_[static_cast<size_t>(z) * static_cast<size_t>(columns_)];
      for (unsigned e = row[x0]; e < row[x1 + 1]; ++e) visit(entries_[e].id, entries_[e].position, entries_[e].height);
    }
  }

  /// Calls visit(id, position, height) for every filed point in the cells that the disc of radius
  /// range around p covers (x and z): those within it and some near it, in the order Query visits
  /// them. Fewer than Query's square, for callers that want the disc only.
  template <typename Visit>
  void QueryDisc(const float* p, float range, const Visit& visit) const {
    const int z0 = std::max(0, Cell(p[2] - range, originZ_)), z1 = std::min(rows_ - 1, Cell(p[2] + range, originZ_));
    const float size = 1 / inverse_;
    const float u = (p[2] - originZ_) * inverse_;  // p's row coordinate, in cells
    for (int z = z0; z <= z1; ++z) {
      // The row's nearest stretch to p, a hair nearer than it is against rounding, bounds its part
      // of the disc.
      const float gap = std::max(0.0f, std::max(static_cast<float>(z) - u, u - static_cast<float>(z + 1))) * size;
      const float near = std::max(0.0f, gap - kRowSlack);
      if (near > range) continue;
      const float half = std::sqrt(range * range - near * near) + kRowSlack;
      const int x0 = std::max(0, Cell(p[0] - half, originX_)), x1 = std::min(columns_ - 1, Cell(p[0] + half, originX_));
      if (x0 > x1) continue;
      const unsigned* row = &start_[static_cast<size_t>(z) * static_cast<size_t>(columns_)];
      for (unsigned e = row[x0]; e < row[x1 + 1]; ++e) visit(entries_[e].id, entries_[e].position, entries_[e].height);
    }
  }

  /// True when a square of half-side range around p covers every cell (a wider query finds nothing more).
  bool Covers(const float* p, float range) const {
    return Cell(p[0] - range, originX_) < 0 && Cell(p[0] + range, originX_) >= columns_ - 1 &&
           Cell(p[2] - range, originZ_) < 0 && Cell(p[2] + range, originZ_) >= rows_ - 1;
  }

  /// Side of a cell as built, in metres (at least the size asked for).
  float cellSize() const { return 1 / inverse_; }
  /// Bytes held.
  size_t bytes() const { return start_.capacity() * sizeof(unsigned) + entries_.capacity() * sizeof(Entry); }

 private:
  struct Entry {
    int id;
    float position[3];
    float height;
  };
  // Metres a disc query reaches beyond a row's exact bounds, against their rounding.
  static constexpr float kRowSlack = 1e-3f;
  // The rectangle of the finite positions filed.
  struct Bounds {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool any = false;
    void Add(const float* p);
  };

  // Sizes the cells for count points within bounds and clears the cell starts.
  void Lay(const Bounds& bounds, size_t count);
  // The column (or row) of coordinate v, -1 before the grid and past its end after it; broken
  // coordinates come out as -1. Here, so that the queries' loops inline it.
  int Cell(float v, float origin) const {
    const float c = std::floor((v - origin) * inverse_);
    // Coordinates past either end (or not numbers) are clamped short of overflowing an int.
    return static_cast<int>(std::fmin(std::fmax(c, -1.0f), static_cast<float>(std::max(columns_, rows_))));
  }
  size_t IndexOf(const float* p) const;

  float narrowest_;  // the cell size asked for
  float inverse_ = 1;  // cells per metre
  float originX_ = 0, originZ_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<unsigned> start_;  // first entry of each cell, row by row, and one past the last cell's end
  std::vector<Entry> entries_;   // grouped by cell, in filing order within a cell
};

}  // namespace engine
