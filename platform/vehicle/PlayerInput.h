#pragma once
// The player's inputs to a vehicle, from the keyboard, the on-screen controls and the tilt sensor,
// combined the way the chosen controller type asks.
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleInputs.h"

namespace vehicle {

class TouchControls;

/// Maps what the player does onto vehicle inputs. Keys: up/W gas, down/S brake, left/A and right/D
/// steer, Space handbrake. Pedals and handbrake take the keys and the on-screen buttons in every
/// controller type; steering comes from the arrows (touch buttons), the phone's tilt (tilt), the
/// on-screen wheel (steering wheel) or the stick (joystick), the steering keys adding to all but tilt.
/// A joystick's vertical axis works the pedals too.
class PlayerInput {
 public:
  /// The inputs for this frame; touch may be null (no on-screen controls).
  static VehicleInputs Read(const Settings& settings, const TouchControls* touch);
  /// The phone's sideways roll in degrees (positive to the right), from the tilt sensor.
  static float TiltRoll();
};

}  // namespace vehicle
