#pragma once
// The suspension rays of one vehicle: they see solid colliders only, never the vehicle's own body
// or any trigger volume (a trigger under a wheel would otherwise hide the road). They are the
// physics layer's exact ray test, as Bullet's own loses centimetres against large ground boxes.
#include "platform/engine/Ref.h"
#include "platform/physics/Rigidbody.h"

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

namespace vehicle {

/// Casts a vehicle's wheel rays into the physics world.
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  /// Rays that pass through the colliders of chassis.
  explicit WheelRaycaster(engine::Rigidbody* chassis) : chassis_(chassis) {}

  /// The nearest solid surface between from and to, or null.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  engine::Ref<engine::Rigidbody> chassis_;
};

}  // namespace vehicle
