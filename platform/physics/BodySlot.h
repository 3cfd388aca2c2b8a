#pragma once
// The physics world's record of one rigid body in it (internal to the physics layer).
#include "platform/engine/Math.h"

#include <cstddef>
#include <memory>
#include <vector>

class btCompoundShape;
class btCollisionShape;
class btRigidBody;

namespace engine {

class Rigidbody;
struct ColliderSlot;

/// User index of a Bullet rigid body made for a BodySlot (its user pointer is the slot).
inline constexpr int kBodyObjectTag = 1;

/// One rigid body in the physics world.
struct BodySlot {
  /// What a sync's parallel pass left for its serial pass.
  enum class Pending : unsigned char { None, Rebuild, Moved };

  /// The component.
  Rigidbody* component = nullptr;
  /// The Bullet body.
  std::unique_ptr<btRigidBody> body;
  /// Shape of a body with several solid colliders, or one on another object than the body's.
  std::unique_ptr<btCompoundShape> compound;
  /// Shape of a body without solid colliders.
  std::unique_ptr<btCollisionShape> empty;
  /// Solid colliders, in the compound's child order.
  std::vector<ColliderSlot*> solids;
  /// Trigger colliders riding along with the body.
  std::vector<ColliderSlot*> triggers;
  /// Centre of mass in the body object's frame (rotation of the object, no scale).
  Vector3 centerOfMass{0, 0, 0};
  /// Object pose last read from or written to the transform.
  Vector3 lastPosition{0, 0, 0};
  Quaternion lastRotation{1, 0, 0, 0};
  /// Linear velocity at the start of the current step.
  Vector3 stepVelocity{0, 0, 0};
  /// Position in the world's body list.
  size_t index = 0;
  /// Work left for the serial part of the sync under way.
  Pending pending = Pending::None;

  ~BodySlot();
};

}  // namespace engine
