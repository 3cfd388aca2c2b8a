#pragma once
// The ways a player can steer on a phone.

namespace vehicle {

/// How the on-screen controls and the tilt sensor drive the player's vehicle.
enum class ControllerType {
  TouchButtons,   ///< left and right arrows, gas and brake pedals
  Tilt,           ///< steering by tilting the phone, pedals on screen
  SteeringWheel,  ///< an on-screen steering wheel, pedals on screen
  Joystick,       ///< one stick: sideways steers, up drives, down brakes
};

}  // namespace vehicle
