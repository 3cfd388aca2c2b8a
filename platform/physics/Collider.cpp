/*
 * Ties a collider component to the physics world and places its shape. Enabling adds it and
 * disabling removes it; without a slot, setters only store their value. A placed shape combines
 * the subclass's scaled dimensions with a centre and rotation taken from the transforms.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BodySlot.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

Collider::~Collider() {
  if (slot_) PhysicsSystem::Get().RemoveCollider(this, false);
}

void Collider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  Changed();
}

void Collider::SetSensesMovingBodiesOnly(bool value) {
  if (sensesMovingBodiesOnly_ == value) return;
  sensesMovingBodiesOnly_ = value;
  Changed();
}

ColliderShape Collider::worldShape() const {
  const Transform* t = transform();
  ColliderShape s = ScaledShape(t->lossyScale());
  s.center = t->TransformPoint(center_);
  s.rotation = t->rotation();
  return s;
}

ColliderShape Collider::ShapeIn(const Transform* frame) const {
  const Transform* t = transform();
  ColliderShape s = ScaledShape(t->lossyScale());
  Vector3 point = center_;
  Quaternion rotation = Quat::Identity();
  // Each level applies scale, rotation and offset, in that order, and the climb stops before
  // frame's own position and rotation enter.
  for (; t && t != frame; t = t->parent()) {
    point = t->localPosition() + t->localRotation() * (t->localScale() * point);
    rotation = t->localRotation() * rotation;
  }
  // At frame, only its scale is still missing. If the climb ran past the root, as with a null
  // frame, the factor is 1.
  s.center = (t ? t->lossyScale() : Vector3(1)) * point;
  s.rotation = glm::normalize(rotation);
  return s;
}

btCollisionObject* Collider::nativeObject() const {
  if (!slot_) return nullptr;
  if (slot_->object) return slot_->object.get();
  return slot_->body ? slot_->body->body.get() : nullptr;
}

void Collider::Changed() {
  if (slot_) PhysicsSystem::Get().RefreshCollider(this);
}

void Collider::OnEnable() { PhysicsSystem::Get().AddCollider(this); }

void Collider::OnDisable() { PhysicsSystem::Get().RemoveCollider(this, true); }

}  // namespace engine
