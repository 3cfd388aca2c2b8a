#pragma once
// A box-shaped collider.
#include "platform/physics/Collider.h"

namespace engine {

/// A box around the collider's centre.
class BoxCollider : public Collider {
 public:
  /// Edge lengths in the object's local space.
  const Vector3& size() const { return size_; }
  /// Resizes the box.
  void SetSize(const Vector3& s);

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
