#pragma once
// Marks an object (and, by default, everything below it) as ground the navigation mesh is baked on:
// its colliders, or the shape it is drawn with when it has none.
#include "platform/engine/Behaviour.h"

namespace engine {

/// A walkable surface for the navigation mesh bake.
class NavMeshWalkable : public Behaviour {
 public:
  /// Whether the objects below this one are walkable too.
  bool includeChildren = true;
};

}  // namespace engine
