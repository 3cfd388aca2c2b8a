#include "platform/vehicle/AIDriver.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
using engine::Vector3;

// Seconds of travel the look-ahead distance covers at speed.
constexpr float kLookAheadTime = 0.6f;
// Corners further away than this many points are not planned for yet.
constexpr int kCornersAhead = 3;
// Speed error in km/h that gives full gas or full brake.
constexpr float kSpeedGain = 5;
// Overspeed in km/h tolerated before braking.
constexpr float kBrakeMargin = 1;
// Below this speed (km/h) the brake is let go: at a standstill it would select reverse, and the
// vehicle holds itself once stopped.
constexpr float kCreep = 2.5f;

using engine::Vec3::Flat;
}  // namespace

void AIDriver::Restart() {
  next_ = 0;
  laps_ = 0;
  finished_ = false;
}

void AIDriver::SetNextPoint(int i) {
  next_ = std::clamp(i, 0, std::max(Count() - 1, 0));
  finished_ = false;
}

void AIDriver::Awake() {
  vehicle_ = GetComponent<VehicleController>();
  if (!vehicle_) {
    engine::Debug::LogWarning("AIDriver on '" + gameObject()->name + "' has no VehicleController to drive");
    return;
  }
  vehicle_->externalController = takesOver;
}

void AIDriver::OnDisable() { Apply({0, 0, 0, 1}); }

void AIDriver::Apply(const VehicleInputs& in) {
  planned_ = in;
  if (vehicle_ && takesOver) vehicle_->SetInputs(in);
}

int AIDriver::Count() const { return static_cast<int>(path.size()); }

Vector3 AIDriver::Point(int i) const {
  const int n = Count();
  return path[static_cast<size_t>(loop ? ((i % n) + n) % n : std::clamp(i, 0, n - 1))];
}

// The point distance metres further along the path than the vehicle's place on its current leg;
// heading receives the direction of the leg that point lies on.
Vector3 AIDriver::AheadOnPath(const Vector3& position, float distance, Vector3& heading) const {
  Vector3 from = next_ > 0 || loop ? Point(next_ - 1) : Flat(position) + Vector3{0, Point(0).y, 0};
  Vector3 to = Point(next_);
  const Vector3 leg = Flat(to - from);
  const float length = engine::Vec3::Magnitude(leg);
  float along = length > 0 ? std::clamp(engine::Vec3::Dot(Flat(position - from), leg) / length, 0.0f, length) : 0;
  Vector3 at = from + (to - from) * (length > 0 ? along / length : 1.0f);
  heading = length > 0 ? leg / length : heading;
  float left = distance;
  for (int i = next_; left > 0; ++i) {
    if (!loop && i >= Count()) break;
    const Vector3 target = Point(i);
    const float d = engine::Vec3::Distance(Flat(at), Flat(target));
    if (d > 0) heading = Flat(target - at) / d;
    if (d >= left) return at + (target - at) * (left / d);
    left -= d;
    at = target;
    if (i - next_ > Count()) break;
  }
  return at;
}

// Cruising speed, lowered so that the driver can slow to each coming corner's speed in time: by the
// time the point it steers at goes round the corner, which is the look-ahead distance before it.
float AIDriver::DesiredSpeed(const Vector3& position, float reach) const {
  float desired = targetSpeed;
  float distance = engine::Vec3::Distance(Flat(position), Flat(Point(next_))) - reach;
  for (int k = 0; k < kCornersAhead; ++k) {
    const int i = next_ + k;
    if (!loop && i >= Count() - 1) {  // the end of an open path: come to a stop there
      desired = std::min(desired, std::sqrt(2 * braking * std::max(distance + reach, 0.0f)) * 3.6f);
      break;
    }
    const Vector3 in = Flat(Point(i) - Point(i - 1));
    const Vector3 out = Flat(Point(i + 1) - Point(i));
    const float turn = engine::Vec3::Angle(in, out);
    const float corner = engine::Mathf::Lerp(targetSpeed, std::min(cornerSpeed, targetSpeed), turn / 90.0f) / 3.6f;
    desired = std::min(desired, std::sqrt(corner * corner + 2 * braking * std::max(distance, 0.0f)) * 3.6f);
    distance += engine::Vec3::Magnitude(out);
  }
  return desired;
}

// The point of the vehicle that follows the path: its origin, or the rear axle when backing.
Vector3 AIDriver::Leading() const {
  const engine::Transform* t = vehicle_->transform();
  return reverse ? t->position() - t->forward() * (vehicle_->model.body.wheelbase * 0.5f) : t->position();
}

// Pedals that bring the speed error to nought: gas below the speed and brake above it (never at a
// standstill, where the brake would select reverse). Backing, the brake pedal drives and the gas brakes.
VehicleInputs AIDriver::Pedals(float error, float speed) const {
  VehicleInputs in;
  const float drive = std::clamp(error / kSpeedGain, 0.0f, 1.0f);
  const float hold = error < -kBrakeMargin && speed > kCreep ? std::clamp(-error / kSpeedGain, 0.0f, 1.0f) : 0.0f;
  in.throttle = reverse ? hold : drive;
  in.brake = reverse ? drive : hold;
  return in;
}

void AIDriver::FixedUpdate() {
  if (!vehicle_ || path.empty()) return;
  if (finished_) {
    const float stop = vehicle_->speed() > kCreep ? 1.0f : 0.0f;
    Apply({reverse ? stop : 0.0f, reverse ? 0.0f : stop, 0, 0});
    return;
  }
  engine::Transform* t = vehicle_->transform();
  const Vector3 position = Leading();

  // Passing a point (or coming near it) moves the target on to the next one.
  const Vector3 leg = Flat(Point(next_) - (next_ > 0 || loop ? Point(next_ - 1) : position));
  const Vector3 toPoint = Flat(Point(next_) - position);
  if (engine::Vec3::Magnitude(toPoint) < reachDistance || engine::Vec3::Dot(toPoint, leg) < 0) {
    ++next_;
    if (next_ >= Count()) {
      if (!loop) {
        finished_ = true;
        next_ = Count() - 1;
        return;
      }
      next_ = 0;
      ++laps_;
    }
  }

  // Pure pursuit: the arc through a point ahead on the path gives the wheel angle.
  const float speed = vehicle_->speed();
  const float reach = std::max(lookAhead, speed / 3.6f * kLookAheadTime);
  Vector3 heading = t->forward();
  Vector3 aim = AheadOnPath(position, reach, heading);
  if (sideOffset != 0) aim += engine::Vec3::Cross(engine::Vec3::up, heading) * sideOffset;
  const Vector3 local = t->InverseTransformPoint(aim) - t->InverseTransformDirection(position - t->position());
  const float reach2 = local.x * local.x + local.z * local.z;
  const float curvature = reach2 > 1e-4f ? 2.0f * local.x / reach2 : 0.0f;
  const float wheelAngle = std::atan(curvature * vehicle_->model.body.wheelbase) * engine::Mathf::Rad2Deg;
  const float steer = std::clamp(wheelAngle / std::max(vehicle_->SteerLock(), 1.0f), -1.0f, 1.0f);

  // Towards the desired speed. While turning, the arc it drives counts as a corner of twice the
  // angle to the aim.
  const float turn = 2.0f * std::fabs(std::atan2(local.x, reverse ? -local.z : local.z)) * engine::Mathf::Rad2Deg;
  const float turning = engine::Mathf::Lerp(targetSpeed, std::min(cornerSpeed, targetSpeed), turn / 90.0f);
  VehicleInputs in = Pedals(std::min({DesiredSpeed(position, reach), turning, speedLimit}) - speed, speed);
  in.steer = steer;
  Apply(in);
}

}  // namespace vehicle
