#pragma once
// What a driver asks of a vehicle in one step.

namespace vehicle {

/// Driver inputs: pedals and handbrake in [0, 1], steering in [-1, 1] (positive turns right).
struct VehicleInputs {
  /// Gas pedal.
  float throttle = 0;
  /// Brake pedal (reverse throttle while automatic reverse has engaged reverse).
  float brake = 0;
  /// Steering; 1 is full lock to the right.
  float steer = 0;
  /// Handbrake on the rear wheels.
  float handbrake = 0;

  friend bool operator==(const VehicleInputs&, const VehicleInputs&) = default;
};

}  // namespace vehicle
