#include "platform/navigation/CrowdGrid.h"

namespace engine {

void CrowdGrid::Build(const CrowdAgents& agents, const std::vector<int>& members) {
  // About two buckets per agent keeps most buckets to one cell.
  unsigned buckets = 64;
  while (buckets < 2 * members.size()) buckets *= 2;
  mask_ = buckets - 1;
  start_.assign(buckets + 1, 0);
  entries_.resize(members.size());
  // Counting sort by bucket: count, turn counts into starts, then place in filing order.
  for (int slot : members) {
    const float* p = agents[slot].npos;
    ++start_[Bucket(Cell(p[0]), Cell(p[2])) + 1];
  }
  for (unsigned b = 0; b < buckets; ++b) start_[b + 1] += start_[b];
  cursor_.assign(start_.begin(), start_.end() - 1);
  for (int slot : members) {
    const dtCrowdAgent& a = agents[slot];
    const int x = Cell(a.npos[0]), z = Cell(a.npos[2]);
    entries_[cursor_[Bucket(x, z)]++] = Entry{slot, x, z, {a.npos[0], a.npos[1], a.npos[2]}, a.params.height};
  }
}

}  // namespace engine
