#pragma once
// Marks a box of space as carved out of the navigation mesh even where walkable ground runs
// through it and nothing solid stands there: water a vehicle may drive into (a trigger, so not an
// obstacle of its own) is no place for a pedestrian.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

/// A box the navigation mesh bake leaves unwalkable.
class NavMeshNotWalkable : public Behaviour {
 public:
  /// The box's centre in the object's space.
  Vector3 center{0, 0, 0};
  /// The box's size in the object's space (its transform's scale applies).
  Vector3 size{1, 1, 1};

  /// The box where the object stands now.
  ColliderShape worldShape() const;
};

}  // namespace engine
