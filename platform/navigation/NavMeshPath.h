#pragma once
// A path over the navigation mesh as a polyline of corners.
#include "platform/engine/Math.h"

#include <vector>

namespace engine {

/// Whether a path reaches its target.
enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

/// A computed path.
struct NavMeshPath {
  /// The corners from the start to the end (or to the nearest reachable point).
  std::vector<Vector3> corners;
  /// Complete, partial (the target cannot be reached) or invalid (no path).
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  /// Forgets the corners and marks the path invalid.
  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

}  // namespace engine
