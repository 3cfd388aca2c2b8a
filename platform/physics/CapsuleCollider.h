#pragma once
// A capsule-shaped collider: a cylinder with hemispherical ends, along one of the object's axes.
#include "platform/physics/Collider.h"

namespace engine {

/// A capsule around the collider's centre.
class CapsuleCollider : public Collider {
 public:
  /// Radius of the cylinder and of its end caps.
  float radius() const { return radius_; }
  /// Changes the radius.
  void SetRadius(float r);
  /// Total length including the caps (never less than twice the radius).
  float height() const { return height_; }
  /// Changes the length.
  void SetHeight(float h);
  /// The local axis the capsule lies along: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  /// Changes the axis (values outside 0–2 are ignored).
  void SetDirection(int axis);

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
