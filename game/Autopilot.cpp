#include "game/Autopilot.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

#include <cmath>

namespace {
using engine::Input;

// A vehicle slower than this (km/h) stands still.
constexpr float kStandstill = 0.5f;
// A handbrake planned at more than this is pulled.
constexpr float kHandbrakeOn = 0.5f;
// The phone lying flat: no tilt.
constexpr engine::Vector3 kFlat{0, 0, -1};
}  // namespace

void Autopilot::LateUpdate() {
  vehicle::VehicleController* car = vehicle::VehicleSystem::ActivePlayer();
  vehicle::AIDriver* driver = car ? car->GetComponent<vehicle::AIDriver>() : nullptr;
  if (!driver || engine::Time::timeScale() == 0 || done()) {
    ReleaseAll();
    return;
  }
  const RouteLeg& leg = route[leg_];
  if (!legBegun_) Begin(*driver, leg);
  if (sirenPresses_ < 2) Press(kSiren, sirenPresses_++ == 0);
  // While driving, and while acting on arrival, the keys follow the driver's plan (which brakes to
  // a halt once the leg's last point is passed).
  Feed(*car, driver->planned());
  if (!driver->finished() || !Act(*car)) return;
  ++leg_;
  legBegun_ = false;
}

void Autopilot::OnDisable() { ReleaseAll(); }

void Autopilot::Begin(vehicle::AIDriver& driver, const RouteLeg& leg) {
  driver.path = leg.points;
  driver.loop = false;
  driver.targetSpeed = leg.speed;
  driver.Restart();
  legBegun_ = true;
  action_ = 0;
  waitUntil_ = -1;
}

// Works through the arrival actions; true once all are done.
bool Autopilot::Act(const vehicle::VehicleController& car) {
  const std::vector<RouteAction>& actions = route[leg_].arrive;
  while (action_ < actions.size()) {
    const RouteAction& a = actions[action_];
    switch (a.kind) {
      case RouteAction::Kind::Stop:
        if (car.speed() >= kStandstill) return false;
        break;
      case RouteAction::Kind::Wait:
        if (waitUntil_ < 0) waitUntil_ = engine::Time::timeAsDouble() + a.seconds;
        if (engine::Time::timeAsDouble() < waitUntil_ - 1e-9) return false;
        waitUntil_ = -1;
        break;
      case RouteAction::Kind::Click:
        if (!Tap(a.path)) return false;
        break;
    }
    ++action_;
  }
  return true;
}

// A press and release of the pointer on the middle of the control at path, once it is shown.
bool Autopilot::Tap(const std::string& path) {
  engine::GameObject* control = engine::GameObject::Find(path);
  if (!control) return false;
  const engine::Vector2 at = engine::Canvas::CanvasToScreen(engine::RectTransform::Of(control)->GetCanvasRect().center());
  Input::FeedMousePosition({at.x, at.y, 0});
  Input::FeedMouseButton(0, true);
  Input::FeedMouseButton(0, false);
  return true;
}

void Autopilot::Feed(const vehicle::VehicleController& car, const vehicle::VehicleInputs& in) {
  Pedal(kGas, gasDue_, in.throttle);
  Pedal(kBrake, brakeDue_, in.brake);
  Press(kHandbrake, in.handbrake > kHandbrakeOn);
  const vehicle::Settings& settings = vehicle::Settings::Instance();
  if (settings.mobileController == vehicle::ControllerType::Tilt) {
    Press(kLeft, false);
    Press(kRight, false);
    Tilt(in.steer * settings.tiltFullLock);
  } else {
    if (tilted_) Tilt(0);
    Steer(car, in.steer);
  }
}

// The steering keys work the wheel towards full lock (or back to the middle when let go) at the
// vehicle's steering rate: each frame the key that brings the wheel nearest the plan is held.
void Autopilot::Steer(const vehicle::VehicleController& car, float desired) {
  const float step = car.model.handling.steerSpeed * engine::Time::deltaTime();
  const float now = car.steering();
  int best = 0;
  float bestError = std::fabs(engine::Mathf::MoveTowards(now, 0, step) - desired);
  for (int key : {-1, 1}) {
    const float error = std::fabs(engine::Mathf::MoveTowards(now, static_cast<float>(key), step) - desired);
    if (error < bestError) {
      best = key;
      bestError = error;
    }
  }
  Press(kLeft, best < 0);
  Press(kRight, best > 0);
}

// A key stands for a pedal pressed all the way: it is held in the share of frames the plan asks for.
void Autopilot::Pedal(Key key, float& due, float amount) {
  due += std::fmin(std::fmax(amount, 0.0f), 1.0f);
  const bool down = due >= 0.5f;
  if (down) due -= 1.0f;
  Press(key, down);
}

void Autopilot::Press(Key key, bool down) {
  if (held_[key] == down) return;
  held_[key] = down;
  Input::FeedKey(kKeyCodes[key], down);
}

void Autopilot::Tilt(float degrees) {
  const float roll = degrees * engine::Mathf::Deg2Rad;
  Input::FeedAcceleration({std::sin(roll), 0.0f, -std::cos(roll)});
  tilted_ = degrees != 0;
}

void Autopilot::ReleaseAll() {
  for (int k = 0; k < kKeys; ++k) Press(static_cast<Key>(k), false);
  if (tilted_) Input::FeedAcceleration(kFlat);
  tilted_ = false;
  gasDue_ = brakeDue_ = 0;
}
