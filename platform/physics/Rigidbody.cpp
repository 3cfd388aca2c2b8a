/*
 * Keeps a component's settings in its own fields and passes them to a Bullet body while slot_
 * points at the component's entry in the physics world. Setters store first and hand over second,
 * so a value given without a slot is kept. Readers of motion and pose ask Bullet when there is a
 * slot and otherwise fall back to the stored velocities or the transform. Nothing here assigns
 * slot_, so every use of it has to allow for null.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BodySlot.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

// The slot and both velocities keep their defaults, so two components never share one body and the
// copy starts at rest.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), mass_(other.mass_), drag_(other.drag_), angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_), isKinematic_(other.isKinematic_), constraints_(other.constraints_),
      detection_(other.detection_) {}

Rigidbody::~Rigidbody() {
  if (slot_) PhysicsSystem::Get().RemoveBody(this);
}

void Rigidbody::Apply() {
  if (slot_) PhysicsSystem::Get().ApplyBodySettings(slot_);
}

void Rigidbody::OnEnable() { PhysicsSystem::Get().AddBody(this); }

void Rigidbody::OnDisable() { PhysicsSystem::Get().RemoveBody(this); }

void Rigidbody::SetMass(float value) {
  // Zero and negative masses become 1e-7, because Bullet takes a mass of zero to mean a static
  // body.
  mass_ = std::max(value, 1e-7f);
  Apply();
}

void Rigidbody::SetDrag(float value) {
  drag_ = value;
  Apply();
}

void Rigidbody::SetAngularDrag(float value) {
  angularDrag_ = value;
  Apply();
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  Apply();
}

void Rigidbody::SetIsKinematic(bool value) {
  // Without this return, a repeated call with true would wipe a velocity stored since the body
  // became kinematic.
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (value) velocity_ = angularVelocity_ = Vector3{0, 0, 0};
  if (slot_) PhysicsSystem::Get().SetKinematic(slot_, value);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  Apply();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  Apply();
}

Vector3 Rigidbody::velocity() const { return slot_ ? FromBt(slot_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
  if (!slot_ || isKinematic_) {
    velocity_ = v;
    return;
  }
  slot_->body->setLinearVelocity(ToBt(v));
  // Bullet does not wake a sleeping body when its velocity is set. A zero velocity gives no reason
  // to wake it.
  if (Vec3::SqrMagnitude(v) > 0) slot_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return slot_ ? FromBt(slot_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!slot_ || isKinematic_) {
    angularVelocity_ = w;
    return;
  }
  slot_->body->setAngularVelocity(ToBt(w));
  if (Vec3::SqrMagnitude(w) > 0) slot_->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // A force given without a slot or to a kinematic body is dropped, not kept for later.
  if (!slot_ || isKinematic_) return;
  btRigidBody* body = slot_->body.get();
  const btVector3 f = ToBt(force);
  // Bullet gathers forces until the next step but applies impulses to the velocity at once. Both
  // are divided by mass, so multiplying by mass_ first cancels it: at mass 2, a VelocityChange of
  // 3 becomes an impulse of 6 and adds 3.
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(f); break;
    case ForceMode::Acceleration: body->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body->applyCentralImpulse(f * mass_); break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody* body = slot_->body.get();
  btVector3 t = ToBt(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // An angular acceleration: scale by the inertia about each principal axis.
    const btMatrix3x3& basis = body->getWorldTransform().getBasis();
    // The inverse inertia is diagonal only in the body's own axes, so the vector is turned into
    // them, scaled and turned back.
    const btVector3 inv = body->getInvInertiaDiagLocal();
    btVector3 local = basis.transpose() * t;
    // An inverse of 0.5 turns a wanted 3 into a torque of 6. An inverse of zero marks an axis that
    // cannot turn, which gets no torque instead of a division by zero.
    for (int i = 0; i < 3; ++i) local[i] = inv[i] != 0 ? local[i] / inv[i] : 0;
    t = basis * local;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body->applyTorque(t);
  else
    body->applyTorqueImpulse(t);
  body->activate(true);
}

Vector3 Rigidbody::position() const {
  if (!slot_) return transform()->position();
  const btTransform& pose = slot_->body->getWorldTransform();
  // Bullet's origin is the centre of mass, so the turned offset is taken off: an unrotated body at
  // (5, 3, 0) with centre (0, 1, 0) puts the object at (5, 2, 0).
  return FromBt(pose.getOrigin()) - FromBt(pose.getRotation()) * slot_->centerOfMass;
}

Quaternion Rigidbody::rotation() const {
  return slot_ ? FromBt(slot_->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(const Vector3& p) {
  // MoveBody is given the slot but not p, so the transform must hold the new position before the
  // call.
  transform()->SetPosition(p);
  if (slot_) PhysicsSystem::Get().MoveBody(slot_, true);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  transform()->SetRotation(q);
  if (slot_) PhysicsSystem::Get().MoveBody(slot_, true);
}

bool Rigidbody::IsSleeping() const { return slot_ && slot_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
  if (slot_ && !isKinematic_) slot_->body->activate(true);
}

// The slot keeps ownership, so callers must not delete the pointer or hold it past the body's
// removal.
btRigidBody* Rigidbody::nativeBody() const { return slot_ ? slot_->body.get() : nullptr; }

Vector3 Rigidbody::centerOfMass() const { return slot_ ? slot_->centerOfMass : Vector3{0, 0, 0}; }

}  // namespace engine
