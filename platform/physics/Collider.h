#pragma once
// Base of the collision shapes on game objects. While enabled on an active object, a collider is in
// the physics world: as part of the nearest rigid body at or above its object, or as a static
// collider when there is none. Solid colliders of a body push and are pushed; triggers only report
// what overlaps them.
#include "platform/engine/Behaviour.h"
#include "platform/physics/ColliderShape.h"

class btCollisionObject;

namespace engine {

class Rigidbody;
struct ColliderSlot;

/// A collision shape on a game object.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  /// Centre of the shape in the object's local space.
  const Vector3& center() const { return center_; }
  /// Moves the shape's centre.
  void SetCenter(const Vector3& c);
  /// True for a trigger volume: it reports overlaps and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  /// Makes the collider a trigger or a solid.
  void SetIsTrigger(bool value);
  /// True for a trigger that senses moving bodies only (default false).
  bool sensesMovingBodiesOnly() const { return sensesMovingBodiesOnly_; }
  /// Makes a trigger sense only the colliders of non-kinematic rigid bodies: static colliders,
  /// kinematic bodies and the triggers riding them never pair with it, so it costs nothing among
  /// the scenery and other walkers. A solid collider ignores the setting.
  void SetSensesMovingBodiesOnly(bool value);
  /// The rigid body this collider moves with; null for a static collider or one not in the world.
  Rigidbody* attachedRigidbody() const { return attached_; }
  /// The shape where the object's transform places it now (the world's copy is synced each step).
  ColliderShape worldShape() const;
  /// The shape in the frame of frame (its position and rotation; its scale is in the shape), which
  /// is the collider's own transform or one above it. Made from local values alone, it stays the
  /// same to the bit while frame moves.
  ColliderShape ShapeIn(const Transform* frame) const;
  /// The Bullet object the collider is part of (its own or its rigid body's), or null while it is
  /// out of the world (for layers built on Bullet).
  btCollisionObject* nativeObject() const;
  /// The point of the collider closest to position (position itself when inside).
  Vector3 ClosestPoint(const Vector3& position) const { return worldShape().ClosestPoint(position); }

  /// Joins the physics world.
  void OnEnable() override;
  /// Leaves the physics world; whatever it touched gets its exit callbacks.
  void OnDisable() override;

 protected:
  Collider() = default;
  /// Copies configuration; the copy joins the world when it is enabled.
  Collider(const Collider& other)
      : Behaviour(other),
        center_(other.center_),
        isTrigger_(other.isTrigger_),
        sensesMovingBodiesOnly_(other.sensesMovingBodiesOnly_) {}
  /// The shape's kind and dimensions under the object's scale (centre and rotation are set by worldShape).
  virtual ColliderShape ScaledShape(const Vector3& scale) const = 0;
  /// Tells the physics world the shape's configuration changed.
  void Changed();

 private:
  friend class PhysicsSystem;
  friend class ContactTracker;
  Vector3 center_{0, 0, 0};
  bool isTrigger_ = false;
  bool sensesMovingBodiesOnly_ = false;
  ColliderSlot* slot_ = nullptr;
  Rigidbody* attached_ = nullptr;  // the body of slot_, kept by the physics system for the queries' hot paths
};

}  // namespace engine
