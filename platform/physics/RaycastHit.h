#pragma once
// What a ray test or sphere sweep found.
#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// One hit of a query.
struct RaycastHit {
  /// Where the query touched the collider (the zero vector for a sweep that started inside it).
  Vector3 point{0, 0, 0};
  /// Surface normal at the point (the reverse of the sweep direction when it started inside).
  Vector3 normal{0, 0, 0};
  /// Distance travelled from the origin to the hit.
  float distance = 0;
  /// The collider hit.
  Collider* collider = nullptr;

  /// The collider's rigid body, or null.
  Rigidbody* rigidbody() const;
  /// The rigid body's transform, or the collider's when it has no body.
  Transform* transform() const;
};

}  // namespace engine
