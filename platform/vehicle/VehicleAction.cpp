/*
 * Hands each Bullet step's length, as a float, to the vehicle's PhysicsStep.
 */
#include "platform/vehicle/VehicleAction.h"

#include "platform/vehicle/VehicleController.h"

namespace vehicle {

void VehicleAction::updateAction(btCollisionWorld*, btScalar step) { vehicle_->PhysicsStep(static_cast<float>(step)); }

}  // namespace vehicle
