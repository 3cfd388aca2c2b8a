/*
 * Holds a capsule's dimensions, reports accepted changes to the physics world and derives the
 * scaled shape.
 */
#include "platform/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  Changed();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  Changed();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) return;
  direction_ = axis;
  Changed();
}

ColliderShape CapsuleCollider::ScaledShape(const Vector3& scale) const {
  const Vector3 a = glm::abs(scale);
  const float axial = a[direction_];
  const float radial = std::max(a[(direction_ + 1) % 3], a[(direction_ + 2) % 3]);
  ColliderShape s;
  s.kind = ShapeKind::Capsule;
  s.axis = direction_;
  s.radius = std::fabs(radius_) * radial;
  // Height 2 and radius 0.5 give 0.5 unscaled; a cross scale of 3 raises the radius to 1.5 and the
  // clamp leaves a sphere.
  s.halfSegment = std::max(0.0f, std::fabs(height_) * axial * 0.5f - s.radius);
  return s;
}

}  // namespace engine
