#pragma once
// Engine and gearbox figures derived from a vehicle's data: a torque curve scaled so its peak power
// is the rated power, and gear ratios that put the top gear's best power at the rated top speed.
#include "platform/vehicle/VehicleModel.h"

#include <vector>

namespace vehicle {

/// Engine torque and overall gear ratios (gearbox times final drive) of one vehicle.
class Drivetrain {
 public:
  /// Engine speed, as a share of the limiter speed, at which the top gear reaches top speed.
  static constexpr float kTopGearRpmShare = 0.9f;
  /// Lowest gear ratio over top gear ratio (for more than one gear).
  static constexpr float kRatioSpread = 3.2f;
  /// Share of engine torque that reaches the wheels.
  static constexpr float kEfficiency = 0.9f;

  Drivetrain() = default;
  /// Figures for model.
  explicit Drivetrain(const VehicleModel& model);

  /// Number of forward gears.
  int gears() const { return static_cast<int>(ratios_.size()); }
  /// Overall ratio of forward gear (0 is first); reverse uses the first gear's ratio.
  float Ratio(int gear) const;
  /// Full-throttle engine torque at rpm, in newton metres (0 past the limiter).
  float Torque(float rpm) const;
  /// Engine speed in gear at a road speed in m/s (no clutch slip).
  float Rpm(float speed, int gear) const;
  /// Road speed in m/s in gear at an engine speed.
  float Speed(float rpm, int gear) const;
  /// Tractive force at full throttle in gear at rpm, in newtons, summed over the driven wheels.
  float DriveForce(float rpm, int gear) const;
  /// Peak power of the curve, in kilowatts.
  float PeakPower() const;
  /// Idle speed.
  float idleRpm() const { return idleRpm_; }
  /// Limiter speed.
  float maxRpm() const { return maxRpm_; }

 private:
  std::vector<float> ratios_;
  float peakTorque_ = 0;
  float idleRpm_ = 800;
  float maxRpm_ = 6000;
  float wheelRadius_ = 0.35f;
};

}  // namespace vehicle
