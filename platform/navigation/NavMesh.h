#pragma once
// The scene's navigation mesh: baked by Recast from the objects marked NavMeshWalkable when a scene
// loads (and on request), with static colliders carved out, and queried through Detour.
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"

namespace engine {

/// Queries on the navigation mesh and its bake.
class NavMesh {
 public:
  /// Every area.
  static constexpr int AllAreas = -1;

  /// The nearest point of the mesh within maxDistance of source (in any direction).
  static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
  /// The mesh boundary nearest to source (taken to the mesh first): point, distance and normal.
  static bool FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask);
  /// A path from source to target; false when there is none (a partial path counts as found).
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  /// Number of baked agent settings: 1 while the scene has a mesh, 0 without one.
  static int GetSettingsCount();
  /// The settings at index (the defaults when out of range).
  static NavMeshBuildSettings GetSettingsByIndex(int index);
  /// Bakes the mesh again from the active scene; true when there is something walkable.
  static bool Bake();
  /// Drops the mesh; agents lose their place on it.
  static void RemoveAllNavMeshData();
};

}  // namespace engine
