/*
 * Turns a vehicle's rated power, top speed and gear count into gear ratios and a torque scale,
 * worked out once in the constructor. The query methods then only read those figures. Road speed
 * and gear give engine speed, engine speed gives torque through the shared curve, and torque times
 * ratio gives the force at the wheels.
 */
#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vehicle {

namespace {
constexpr float kRpmToRadPerSecond = 2.0f * 3.14159265f / 60.0f;

// Torque as a share of peak torque over engine speed as a share of the limiter speed.
struct CurvePoint {
  float rpmShare, torqueShare;
};
constexpr std::array<CurvePoint, 5> kCurve{{{0.0f, 0.6f}, {0.3f, 0.8f}, {0.55f, 1.0f}, {0.8f, 0.95f}, {1.0f, 0.75f}}};

// Interpolates linearly between the two points around x and holds the end values outside them: x =
// 0.4 gives 0.8 + 0.2 * 0.1 / 0.25 = 0.88.
float CurveShare(float x) {
  if (x <= kCurve.front().rpmShare) return kCurve.front().torqueShare;
  for (size_t i = 1; i < kCurve.size(); ++i) {
    if (x <= kCurve[i].rpmShare) {
      const CurvePoint& a = kCurve[i - 1];
      const CurvePoint& b = kCurve[i];
      return a.torqueShare + (b.torqueShare - a.torqueShare) * (x - a.rpmShare) / (b.rpmShare - a.rpmShare);
    }
  }
  return kCurve.back().torqueShare;
}

// Largest value of share(x) * x over the curve: peak power per unit of peak torque and limiter speed.
float PeakPowerShare() {
  // Sampled once, on the first call. The best sample is x = 0.875, where the torque share is also
  // 0.875, giving about 0.766.
  static const float share = [] {
    float best = 0;
    for (int i = 1; i <= 1000; ++i) {
      const float x = static_cast<float>(i) / 1000.0f;
      best = std::max(best, CurveShare(x) * x);
    }
    return best;
  }();
  return share;
}
}  // namespace

Drivetrain::Drivetrain(const VehicleModel& model)
    : idleRpm_(model.idleRpm), maxRpm_(model.maxRpm), wheelRadius_(model.body.wheelRadius) {
  const int n = std::max(1, model.gears);
  const float top = model.topSpeed / 3.6f;
  const float topRatio = kTopGearRpmShare * maxRpm_ * kRpmToRadPerSecond * wheelRadius_ / top;
  ratios_.resize(n);
  for (int i = 0; i < n; ++i) {
    // The exponent falls evenly from 1 in first gear to 0 in top, so neighbouring ratios differ by
    // a constant factor: with 5 gears, 3.2^0.25, about 1.34.
    const float steps = n > 1 ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 0.0f;
    ratios_[i] = topRatio * std::pow(kRatioSpread, steps);
  }
  peakTorque_ = model.power * 1000.0f / (PeakPowerShare() * maxRpm_ * kRpmToRadPerSecond);
}

float Drivetrain::Ratio(int gear) const {
  // A default-constructed drivetrain has no gears; a ratio of 1 keeps Speed from dividing by zero.
  if (ratios_.empty()) return 1.0f;
  return ratios_[std::clamp(gear, 0, gears() - 1)];
}

float Drivetrain::Torque(float rpm) const {
  if (rpm > maxRpm_) return 0.0f;
  return peakTorque_ * CurveShare(std::max(0.0f, rpm) / maxRpm_);
}

float Drivetrain::Rpm(float speed, int gear) const {
  return std::fabs(speed) / wheelRadius_ * Ratio(gear) / kRpmToRadPerSecond;
}

float Drivetrain::Speed(float rpm, int gear) const {
  return rpm * kRpmToRadPerSecond * wheelRadius_ / Ratio(gear);
}

float Drivetrain::DriveForce(float rpm, int gear) const {
  return Torque(rpm) * Ratio(gear) * kEfficiency / wheelRadius_;
}

float Drivetrain::PeakPower() const { return peakTorque_ * PeakPowerShare() * maxRpm_ * kRpmToRadPerSecond / 1000.0f; }

}  // namespace vehicle
