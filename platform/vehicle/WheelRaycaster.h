#pragma once
// The suspension rays of one vehicle: they see solid colliders only, never the vehicle's own body
// or any trigger volume (a trigger under a wheel would otherwise hide the road).
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace vehicle {

/// Casts a vehicle's wheel rays into the physics world.
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  /// Rays into world that pass through chassis.
  WheelRaycaster(btCollisionWorld* world, const btCollisionObject* chassis) : world_(world), chassis_(chassis) {}

  /// The nearest solid surface between from and to, or null.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld* world_;
  const btCollisionObject* chassis_;
};

}  // namespace vehicle
