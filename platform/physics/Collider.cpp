#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/PhysicsSystem.h"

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

Rigidbody* Collider::attachedRigidbody() const { return slot_ ? slot_->attachedBody() : nullptr; }

ColliderShape Collider::worldShape() const {
  const Transform* t = transform();
  ColliderShape s = ScaledShape(t->lossyScale());
  s.center = t->TransformPoint(center_);
  s.rotation = t->rotation();
  return s;
}

void Collider::Changed() {
  if (slot_) PhysicsSystem::Get().RefreshCollider(this);
}

void Collider::OnEnable() { PhysicsSystem::Get().AddCollider(this); }

void Collider::OnDisable() { PhysicsSystem::Get().RemoveCollider(this, true); }

}  // namespace engine
