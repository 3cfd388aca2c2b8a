/*
 * Turns the component's local box into a world-space shape.
 */
#include "platform/navigation/NavMeshNotWalkable.h"

#include "platform/engine/Transform.h"

#include <glm/common.hpp>

namespace engine {

ColliderShape NavMeshNotWalkable::worldShape() const {
  const Transform* t = transform();
  ColliderShape s;
  s.center = t->TransformPoint(center);
  s.rotation = t->rotation();
  // abs keeps the extents positive under a mirrored scale: size 2 at scale -3 gives 3.
  s.halfExtents = glm::abs(size * t->lossyScale()) * 0.5f;
  return s;
}

}  // namespace engine
