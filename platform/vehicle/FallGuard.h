#pragma once
// The last resort against leaving the world: a vehicle that drops below the ground (through a gap,
// off the edge of the map) is put back, at rest, at the guard's respawn pose, which its owner keeps
// up to date (the road in free driving, the last respawn point in a level).
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace vehicle {

/// Watches the VehicleController on its object and puts it back when it falls below minHeight.
class FallGuard : public engine::MonoBehaviour {
 public:
  /// Height under which the vehicle counts as fallen out of the world.
  float minHeight = -10;
  /// Where a fallen vehicle is put back.
  engine::Vector3 respawnPosition{0, 0, 0};
  /// Which way it faces there.
  engine::Quaternion respawnRotation{1, 0, 0, 0};
  /// Called after each put-back, for the owner's own bookkeeping (a level counting it, say).
  engine::Event<> onFell;

  FallGuard() = default;
  /// Copies the settings; listeners stay with the original.
  FallGuard(const FallGuard& other);

  /// Checks the height after the step's physics.
  void FixedUpdate() override;
};

}  // namespace vehicle
