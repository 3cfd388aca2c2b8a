#pragma once
// A body moved by the physics simulation (dynamic) or by its transform (kinematic). The colliders on
// its object and below it (down to another rigid body) make up its shape.
#include "platform/engine/Behaviour.h"

class btRigidBody;

namespace engine {

struct BodySlot;

/// How AddForce and AddTorque apply their vector.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// How a body is kept from passing through thin objects at speed.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// Axes along which a body may not move or about which it may not turn (combine with |).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

/// The union of two constraint sets.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
/// The common part of two constraint sets.
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

/// A physics body on a game object.
class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  /// Copies configuration; the copy gets its own body when it is enabled.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  /// Mass in kilograms (at least 1e-7).
  float mass() const { return mass_; }
  /// Changes the mass.
  void SetMass(float value);
  /// Linear drag: the share of velocity lost per second, roughly.
  float drag() const { return drag_; }
  /// Changes the linear drag.
  void SetDrag(float value);
  /// Angular drag.
  float angularDrag() const { return angularDrag_; }
  /// Changes the angular drag.
  void SetAngularDrag(float value);
  /// Whether gravity pulls the body.
  bool useGravity() const { return useGravity_; }
  /// Turns gravity on or off for this body.
  void SetUseGravity(bool value);
  /// Whether the body follows its transform instead of the simulation.
  bool isKinematic() const { return isKinematic_; }
  /// Made kinematic, the body stops where it is; made dynamic, it moves on from there with the
  /// velocity it is given (none unless set).
  void SetIsKinematic(bool value);
  /// Frozen axes.
  RigidbodyConstraints constraints() const { return constraints_; }
  /// Freezes axes (replacing the previous set).
  void SetConstraints(RigidbodyConstraints value);
  /// Collision detection mode.
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  /// Changes the collision detection mode.
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  /// Linear velocity in metres per second.
  Vector3 velocity() const;
  /// Sets the linear velocity (kept for a kinematic body until it is made dynamic).
  void SetVelocity(const Vector3& v);
  /// Angular velocity in radians per second.
  Vector3 angularVelocity() const;
  /// Sets the angular velocity.
  void SetAngularVelocity(const Vector3& w);
  /// Applies a force at the centre of mass.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// Applies a torque.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  /// The body's position as the simulation has it.
  Vector3 position() const;
  /// The body's rotation as the simulation has it.
  Quaternion rotation() const;
  /// Moves the body; a kinematic body carries the motion to what it pushes during the next step.
  void MovePosition(const Vector3& p);
  /// Turns the body, like MovePosition.
  void MoveRotation(const Quaternion& q);
  /// True while the simulation has put the body to sleep.
  bool IsSleeping() const;
  /// Wakes the body up.
  void WakeUp();
  /// The Bullet body while the component is in the world, else null (for layers built on Bullet).
  btRigidBody* nativeBody() const;
  /// Where the native body's origin sits in the object's frame (the centre of mass of its colliders).
  Vector3 centerOfMass() const;

  /// Joins the physics world, taking in the colliders on its object and below.
  void OnEnable() override;
  /// Leaves the physics world; its colliders become static or join a body above.
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  void Apply();
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  BodySlot* slot_ = nullptr;
};

}  // namespace engine
