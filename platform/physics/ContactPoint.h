#pragma once
// One point where two colliders touch.
#include "platform/engine/Math.h"

namespace engine {

class Collider;

/// A contact between the receiving collider and another.
struct ContactPoint {
  /// Where the colliders touch.
  Vector3 point{0, 0, 0};
  /// Surface normal pointing from the other collider towards the receiving one.
  Vector3 normal{0, 0, 0};
  /// Distance between the surfaces at the point (negative while they interpenetrate).
  float separation = 0;
  /// The receiving collider.
  Collider* thisCollider = nullptr;
  /// The collider touched.
  Collider* otherCollider = nullptr;
};

}  // namespace engine
