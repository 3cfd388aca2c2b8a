#pragma once
// Builds a tiled Detour navigation mesh with Recast from solid shapes: walkable ones (their tops are
// the ground) and obstacles (carved out). Shapes are sampled as vertical columns per cell, so
// obstacles are solid all the way through and the ground under a building never becomes walkable.
#include "platform/navigation/DetourHandles.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/physics/ColliderShape.h"

#include <vector>

namespace engine {

class Terrain;

/// The Recast bake.
class NavMeshBaker {
 public:
  /// What the mesh is baked from.
  struct Input {
    /// Shapes whose tops are walkable.
    std::vector<ColliderShape> walkable;
    /// Shapes carved out of the mesh.
    std::vector<ColliderShape> obstacles;
    /// Walkable terrains.
    std::vector<const Terrain*> terrains;
  };

  /// The walkable objects (NavMeshWalkable and below), and the static colliders and NavMeshNotWalkable
  /// boxes of the active scene as obstacles.
  static Input Collect();
  /// The mesh for input, or null when nothing is walkable.
  static NavMeshPtr Build(const Input& input, const NavMeshBuildSettings& settings);
};

}  // namespace engine
