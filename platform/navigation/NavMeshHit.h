#pragma once
// The answer of a navigation mesh query.
#include "platform/engine/Math.h"

namespace engine {

/// A point found on the navigation mesh.
struct NavMeshHit {
  /// The point found (infinite when nothing was found).
  Vector3 position{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  /// Surface normal for a sample; for a closest edge, the direction from the edge into the mesh.
  Vector3 normal{0, 0, 0};
  /// Distance from the query point to the point found (infinite when nothing was found).
  float distance = Mathf::Infinity;
  /// Area mask of the polygon the point lies on.
  int mask = 0;
  /// True when something was found.
  bool hit = false;
};

}  // namespace engine
