#pragma once
// One vehicle as the content describes it: engine, handling, body and what the selection screens
// show of it. Units: kilograms, kilowatts, km/h, metres, degrees.
#include "platform/engine/Math.h"

#include <string>

namespace vehicle {

/// A vehicle's data as read from content/data/vehicles.json.
struct VehicleModel {
  /// Which wheels the engine drives.
  enum class Drive { Front, Rear, All };

  /// Steering, grip and brakes.
  struct Handling {
    /// Front-wheel lock at a standstill, in degrees (0, 60].
    float steerAngle = 35;
    /// Front-wheel lock at top speed, in degrees (0, 60] (steering narrows linearly with speed).
    float highSpeedSteerAngle = 8;
    /// How fast the steering follows the driver, in full-lock spans per second (0, 100].
    float steerSpeed = 4;
    /// Tyre friction coefficient (0, 10].
    float grip = 1.1f;
    /// Deceleration the brakes aim for at full pedal, in m/s² (0, 100].
    float brake = 7;
  };

  /// Chassis and wheels. The vehicle's origin is on the ground between its wheels.
  struct Body {
    /// Width, height and length of the body box, each above 0.
    engine::Vector3 size{1.9f, 1.4f, 4.4f};
    /// Distance between the front and rear axles (0, 100].
    float wheelbase = 2.7f;
    /// Distance between the left and right wheels (0, 100].
    float track = 1.6f;
    /// Wheels on the front axle [1, 2]: 2, or 1 for a three-wheeler (one wheel on the centre line).
    int frontWheels = 2;
    /// Wheel radius (0, 10].
    float wheelRadius = 0.35f;
    /// Suspension length at full extension (0, 10].
    float suspensionTravel = 0.25f;
    /// Suspension stiffness, as the acceleration per metre of compression it gives the whole vehicle (0, 1000].
    float suspensionStiffness = 80;
    /// Suspension damping as a share of critical damping [0, 2].
    float suspensionDamping = 0.5f;

    /// Width of a wheel's tyre.
    float wheelWidth() const { return kWheelWidthShare * wheelRadius; }
    /// Sideways offset from the centre line of wheel (front left, front right, rear left, rear right).
    /// A single front wheel is carried as its two halves, side by side on the centre line.
    float WheelX(int wheel) const {
      const float half = wheel < 2 && frontWheels == 1 ? 0.5f * wheelWidth() : 0.5f * track;
      return wheel % 2 == 0 ? -half : half;
    }
    /// Lengthways offset from the middle of wheel (the front wheels ahead, the rear ones behind).
    float WheelZ(int wheel) const { return (wheel < 2 ? 0.5f : -0.5f) * wheelbase; }

    /// A tyre's width as a share of the wheel radius.
    static constexpr float kWheelWidthShare = 0.6f;
  };

  /// What the vehicle-selection screens show and charge.
  struct Selection {
    /// Speed bar [0, 100].
    int speed = 50;
    /// Handling bar [0, 100].
    int handling = 50;
    /// Acceleration bar [0, 100].
    int acceleration = 50;
    /// Locked until bought or unlocked.
    bool locked = false;
    /// Can be bought with coins.
    bool unlockThroughCoins = false;
    /// Price in coins [0, 1000000000].
    int price = 0;
    /// Text shown while it is locked.
    std::string info;
  };

  /// The kind of fire trucks.
  static constexpr const char* kFireTruck = "firetruck";
  /// The kind of ambulances.
  static constexpr const char* kAmbulance = "ambulance";

  /// Unique name; the selection screens and the saved progress know the vehicle by it.
  std::string name = "Vehicle";
  /// Which selection screen offers it: kFireTruck or kAmbulance.
  std::string kind = kFireTruck;
  /// Mass in kilograms (0, 1e7].
  float mass = 1500;
  /// Peak engine power in kilowatts (0, 1e7].
  float power = 110;
  /// Top speed forwards in km/h (0, 1000].
  float topSpeed = 160;
  /// Top speed in reverse in km/h (0, 1000].
  float reverseSpeed = 30;
  /// Driven wheels.
  Drive drive = Drive::Rear;
  /// Engine speed at idle, rpm (0, 100000].
  float idleRpm = 800;
  /// Engine speed at the rev limiter, rpm (0, 100000], above idleRpm.
  float maxRpm = 6000;
  /// Number of forward gears [1, 12].
  int gears = 5;
  /// Steering, grip and brakes.
  Handling handling;
  /// Chassis and wheels.
  Body body;
  /// Selection-screen data.
  Selection selection;
};

}  // namespace vehicle
