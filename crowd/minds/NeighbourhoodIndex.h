#pragma once
// The neighbourhood scan through grids: the citizens of CitizenFactory::listaGajos and the
// pedestrians of Gajo::All() are filed by position once per frame (and again whenever the
// population changes or a pedestrian is put somewhere else within a frame), and a scan looks only
// at the cells around the owner and around its partners. It gives exactly what ScanNeighbourhood
// gives, ties included:
// - a filed position is where the transform stands until the grids are filed again, so distances
//   are taken from the grids' compact entries, and a citizen is read only when its distance could
//   count (its state, interaction and genes are read then, as they are now);
// - the closest prey and mate are searched in squares of growing size until the best found is
//   nearer than anything outside the square could be; among candidates at the same distance the
//   one first in listaGajos wins, as in the list walk;
// - the neighbour counters and the partners' crowds are counted over squares that cover their radii;
// - the producers (tens of workers) and the crowded partner's alternative (a walk from the end of
//   Gajo::All() that stops at the first fit) are the literal scan's own steps.
// Pedestrians move between the frames' ticks (navigation, root motion, physics), so the grids are
// filed anew on a frame's first scan; within a frame, whoever puts a pedestrian somewhere else or
// changes the population calls Invalidate().
#include "crowd/minds/NeighbourhoodScan.h"
#include "platform/engine/Math.h"
#include "platform/navigation/CrowdGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace crowd {

/// The scan of the minds' ticks, through grids of the citizens and the pedestrians.
class NeighbourhoodIndex {
 public:
  NeighbourhoodIndex();
  /// The index the minds' ticks share.
  static NeighbourhoodIndex& Shared();
  /// Files everyone again before the next scan: for a pedestrian put elsewhere, or a population
  /// changed, within a frame.
  static void Invalidate() { ++changes_; }
  /// How many times Invalidate() was called: other filings of the pedestrians go by it too.
  static uint64_t changes() { return changes_; }

  /// owner's scan: the same result as ScanNeighbourhood(owner).
  NeighbourhoodScan Scan(const GajoCitizen& owner);
  /// Bytes held by the grids and their scratch.
  size_t bytes() const;

 private:
  // Files the citizens and the pedestrians again when the frame, the population or a position changed.
  void Refresh();
  // The closest prey and mate, and the neighbour counters, from the citizens' grid.
  void FindPartners(const GajoCitizen& owner, const engine::Vector3& here, NeighbourhoodScan& scan) const;
  // Pedestrians on layer within crowd of the prey and of the mate, from the pedestrians' grid.
  PartnerCrowds CountCrowds(const GajoCitizen* prey, const GajoCitizen* mate, float crowd, int layer) const;

  static inline uint64_t changes_ = 0;  // calls of Invalidate()

  engine::CrowdGrid citizens_;     // listaGajos, ids are list indices
  engine::CrowdGrid pedestrians_;  // Gajo::All(), ids are indices in it
  std::vector<engine::Vector3> filed_;  // scratch: positions being filed, reused
  bool built_ = false;
  uint64_t frame_ = 0, changesSeen_ = 0;
  size_t citizenCount_ = 0, pedestrianCount_ = 0;
};

}  // namespace crowd
