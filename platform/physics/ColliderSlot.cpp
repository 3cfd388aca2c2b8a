/*
 * Maps Bullet collision objects back to the collider records they stand for. The user index tells
 * whether the user pointer is a collider slot or a body slot, and it must be checked before the
 * cast; other tags give null.
 */
#include "platform/physics/ColliderSlot.h"

#include "platform/physics/BodySlot.h"

#include <btBulletCollisionCommon.h>

namespace engine {

Rigidbody* ColliderSlot::attachedBody() const { return body ? body->component : nullptr; }

// Defined here, where the Bullet types owned through unique_ptr are complete and can be deleted.
ColliderSlot::~ColliderSlot() = default;

ColliderSlot* ColliderSlot::Of(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kColliderObjectTag) return static_cast<ColliderSlot*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObjectTag) return nullptr;
  const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
  if (!body->compound) return body->solids.empty() ? nullptr : body->solids.front();
  // solids must keep the order of the compound's children, since the child index is used directly.
  return childIndex >= 0 && static_cast<size_t>(childIndex) < body->solids.size() ? body->solids[static_cast<size_t>(childIndex)]
                                                                                   : nullptr;
}

ColliderSlot* ColliderSlot::SingleOf(const btCollisionObject* object) {
  if (object->getUserIndex() == kColliderObjectTag) return static_cast<ColliderSlot*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObjectTag) return nullptr;
  const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
  return body->solids.size() == 1 ? body->solids.front() : nullptr;
}

}  // namespace engine
