/*
 * Sizes a sphere collider from its local radius and the object's scale.
 */
#include "platform/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  Changed();
}

ColliderShape SphereCollider::ScaledShape(const Vector3& scale) const {
  const Vector3 a = glm::abs(scale);
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
  s.radius = std::fabs(radius_) * std::max({a.x, a.y, a.z});
  return s;
}

}  // namespace engine
