#pragma once
// The hook that runs a vehicle's wheels inside each physics step.
#include <BulletDynamics/Dynamics/btActionInterface.h>

namespace vehicle {

class VehicleController;

/// A vehicle's entry in the physics world's actions; Bullet calls it once per step.
class VehicleAction final : public btActionInterface {
 public:
  /// An action for vehicle, which outlives its time in the world.
  explicit VehicleAction(VehicleController* vehicle) : vehicle_(vehicle) {}

  /// Drives the vehicle's wheels for one step of length step.
  void updateAction(btCollisionWorld* world, btScalar step) override;
  /// Nothing is drawn for debugging.
  void debugDraw(btIDebugDraw*) override {}

 private:
  VehicleController* vehicle_;
};

}  // namespace vehicle
