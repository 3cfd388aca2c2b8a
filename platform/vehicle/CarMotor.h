#pragma once
// The motor of the kit's simple cars and craft: it carries its object along its own forward axis
// at a speed that eases towards the one asked for, and turns it as it is steered. It moves the
// transform directly (no physics), so it suits props, craft in the air and the kit's little cars.
#include "platform/engine/MonoBehaviour.h"

namespace vehicle {

/// Drives its object forward at velocity, easing towards targetVelocity, and turns it by steer.
class CarMotor : public engine::MonoBehaviour {
 public:
  /// Current speed along the object's forward axis, in m/s (negative backwards).
  float velocity = 0;
  /// The speed the motor eases towards, in m/s.
  float targetVelocity = 0;
  /// Highest speed a driver can ask for, in m/s.
  float topSpeed = 12;
  /// How fast the speed changes, in m/s².
  float acceleration = 3;
  /// Steering from -1 (full left) to 1 (full right).
  float steer = 0;
  /// Turn rate at full steer, in degrees per second.
  float turnRate = 60;

  /// Eases the speed, turns by the steering and moves the object on.
  void Update() override;
};

}  // namespace vehicle
