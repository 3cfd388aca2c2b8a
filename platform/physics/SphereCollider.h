#pragma once
// A sphere-shaped collider.
#include "platform/physics/Collider.h"

namespace engine {

/// A sphere around the collider's centre.
class SphereCollider : public Collider {
 public:
  /// Radius in the object's local space (scaled by the largest axis of the object's scale).
  float radius() const { return radius_; }
  /// Changes the radius.
  void SetRadius(float r);

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
