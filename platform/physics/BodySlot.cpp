/*
 * Defines the slot's destructor where the Bullet types its unique_ptrs delete are complete.
 */
#include "platform/physics/BodySlot.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

BodySlot::~BodySlot() = default;

}  // namespace engine
