#pragma once
// The walkers' own queries for their bodies' probes: a sphere swept from a walker, and a ray, tested
// against the capsules of the pedestrians alone. The capsules are filed by position in a grid once
// per physics step (and again when the population changes, or NeighbourhoodIndex::Invalidate() says
// that a pedestrian was put elsewhere), so a probe reads the few cells along its way instead of
// walking the physics world's tree of every body. The answers are the physics queries' in form
// (capsules a sweep starts inside first, by creation, then the others by distance), honouring the
// layer mask and the global setting for triggers, and exact where Bullet's sweep stops up to a
// centimetre short of a capsule (its collision margins). What is not a pedestrian (buildings,
// vehicles, props) is the physics world's to find.
#include "platform/engine/Math.h"
#include "platform/navigation/CrowdGrid.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RaycastHit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class CapsuleCollider;
}

namespace crowd {

/// Sweeps and rays against the pedestrians' capsules.
class WalkerSweep {
 public:
  WalkerSweep();
  /// The queries the pedestrians share.
  static WalkerSweep& Shared();

  /// Every pedestrian capsule on a layer of layerMask that a sphere of radius touches when swept
  /// from origin along direction up to maxDistance, into hits (cleared first): those it starts
  /// inside at distance 0, by creation, then the others by distance. Returns the count.
  int SphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                 std::vector<engine::RaycastHit>& hits, float maxDistance, int layerMask);
  /// True when a ray from origin along direction meets a pedestrian capsule on a layer of layerMask
  /// within maxDistance; capsules the origin lies inside are not met.
  bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance, int layerMask);
  /// Bytes held by the grid and the filed capsules.
  size_t bytes() const;

 private:
  struct Filed {
    engine::CapsuleCollider* collider;
    engine::ColliderShape shape;
    float reach;  // how far the capsule reaches from its centre, seen from above
    int layerBit;
    bool trigger;
  };
  // Files the capsules again when the physics step, the population or a position changed.
  void Refresh();
  // Calls visit(filed) for every capsule that a probe of radius from `from` to `to` may touch
  // (and for a few that it does not).
  template <typename Visit>
  void Near(const engine::Vector3& from, const engine::Vector3& to, float radius, const Visit& visit) const;
  // Whether a query on layerMask sees this capsule.
  static bool Seen(const Filed& f, int layerMask);

  engine::CrowdGrid grid_;
  std::vector<Filed> filed_;
  std::vector<engine::Vector3> centres_;  // filed_'s centres, which the grid points at
  std::vector<engine::RaycastHit> swept_;  // scratch: a sweep's hits past its start, reused
  float reach_ = 0;                        // the farthest any filed capsule reaches from its centre (x, z)
  bool built_ = false;
  uint64_t frame_ = 0, changesSeen_ = 0;
  float fixedTime_ = 0;
  size_t count_ = 0;
};

}  // namespace crowd
