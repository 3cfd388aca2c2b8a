#pragma once
// A driver for a vehicle that no player drives: it follows a path of points at a target speed,
// slowing for the corners ahead of it. Race opponents use it; city traffic also caps its speed
// (a car ahead, a stop line) and moves it aside (pulling over for a siren).
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/VehicleInputs.h"

#include <vector>

namespace vehicle {

class VehicleController;

/// Drives the VehicleController on its object along path. The vehicle is marked as externally
/// controlled when the driver wakes. A disabled driver lets go of the gas and pulls the handbrake.
/// A driver that does not take over only plans: the vehicle stays the player's, and whoever drives
/// it reads planned() each step.
class AIDriver : public engine::MonoBehaviour {
 public:
  /// The points to drive through, in world space and in order.
  std::vector<engine::Vector3> path;
  /// Whether the path is a closed loop (after the last point comes the first again).
  bool loop = true;
  /// Cruising speed in km/h.
  float targetSpeed = 60;
  /// Speed in km/h for a right-angle corner; gentler corners are taken faster.
  float cornerSpeed = 25;
  /// Deceleration in m/s² the driver plans with when slowing for a corner.
  float braking = 4;
  /// Whether the driver drives the vehicle itself; read when it wakes.
  bool takesOver = true;
  /// A point counts as passed within this distance.
  float reachDistance = 4;
  /// Shortest distance ahead along the path the driver steers towards; it grows with speed.
  float lookAhead = 8;
  /// Backs along the path, the rear axle leading (an open path only): the brake pedal then selects
  /// reverse at a standstill and drives, and the gas pedal brakes, as automatic reverse has it.
  bool reverse = false;
  /// Highest speed in km/h the driver aims for in the coming steps, whatever the path allows
  /// (infinite: no cap). At 0 it brakes to a stop and holds there.
  float speedLimit = engine::Mathf::Infinity;
  /// Metres to the right of the path that the driver keeps to (negative: to the left), measured
  /// from the legs between points (the way to the first point of an open path has none).
  float sideOffset = 0;

  /// Index of the point driven towards.
  int nextPoint() const { return next_; }
  /// Laps completed on a loop.
  int laps() const { return laps_; }
  /// True once the last point of an open path is passed.
  bool finished() const { return finished_; }
  /// The inputs chosen in the last step (all zero before the first).
  const VehicleInputs& planned() const { return planned_; }
  /// Starts over from the first point with no laps.
  void Restart();
  /// Drives on towards point i of path (clamped to the path), as if the points before it were
  /// passed; for a path that was just replaced by one that goes on from where the vehicle is.
  void SetNextPoint(int i);

  /// Finds the vehicle and takes it over from the player.
  void Awake() override;
  /// Releases the gas and pulls the handbrake.
  void OnDisable() override;
  /// Steers, accelerates and brakes for this step.
  void FixedUpdate() override;

 private:
  engine::Vector3 Point(int i) const;
  int Count() const;
  float DesiredSpeed(const engine::Vector3& position, float reach) const;
  engine::Vector3 Leading() const;
  VehicleInputs Pedals(float error, float speed) const;
  engine::Vector3 AheadOnPath(const engine::Vector3& position, float distance, engine::Vector3& heading) const;
  void Apply(const VehicleInputs& in);

  engine::Ref<VehicleController> vehicle_;
  int next_ = 0;
  int laps_ = 0;
  bool finished_ = false;
  VehicleInputs planned_;
};

}  // namespace vehicle
