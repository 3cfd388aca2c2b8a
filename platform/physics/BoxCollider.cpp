/*
 * Turns local edge lengths into scaled half extents, reporting resizes through Changed.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  Changed();
}

ColliderShape BoxCollider::ScaledShape(const Vector3& scale) const {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  // Mirroring scales still give positive extents: 2 scaled by -3 yields 3.
  s.halfExtents = glm::abs(size_ * scale) * 0.5f;
  return s;
}

}  // namespace engine
