#include "game/Autopilot.h"

#include "game/PassengerController.h"
#include "game/PassengerController_Tuk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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
// A plan asking this much of a pedal wants the vehicle to move; slower than kStuckSpeed (km/h) it does not.
constexpr float kWantsToMove = 0.5f, kStuckSpeed = 1;
// A vehicle whose up axis points less than this far up lies on its side.
constexpr float kUpright = 0.5f;
// The phone lying flat: no tilt.
constexpr engine::Vector3 kFlat{0, 0, -1};

// Below this speed along the vehicle (km/h) holding it lets go of the pedals: at a standstill the
// brake pedal would select reverse and drive it backwards, and the vehicle holds itself once stopped.
constexpr float kCreep = 2.5f;

using engine::Vec3::Flat;

// How far p lies from the segment a-b.
float DistanceToSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 ab = b - a;
  const float length2 = engine::Vec3::SqrMagnitude(ab);
  const float t = length2 > 0 ? engine::Mathf::Clamp01(engine::Vec3::Dot(p - a, ab) / length2) : 0;
  return engine::Vec3::Distance(p, a + ab * t);
}

bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// The pedal that slows the vehicle down the way it rolls: the brake going forwards, the gas while
// automatic reverse has reverse engaged. A vehicle that only bounces (settling on its springs after
// being placed) is rolling neither way, so no pedal is pressed.
vehicle::VehicleInputs Hold(const vehicle::VehicleController& car) {
  const float along = car.forwardSpeed() * static_cast<float>(car.direction());
  vehicle::VehicleInputs hold;
  if (along < kCreep) return hold;
  (car.direction() > 0 ? hold.brake : hold.throttle) = 1;
  return hold;
}
}  // namespace

void Autopilot::LateUpdate() {
  if (TapPrompt()) return;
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
  // a halt once the leg's last point is passed); a leg without points holds the vehicle where it is.
  const vehicle::VehicleInputs plan = leg.points.empty() ? Hold(*car) : driver->planned();
  if (!leg.points.empty()) Rejoin(*car, *driver, leg);
  const bool arrived = leg.points.empty() || driver->finished();
  if (!arrived && backingFor_ > 0) {
    backingFor_ -= engine::Time::deltaTime();
    Feed(*car, backOff_);
    return;
  }
  Feed(*car, plan);
  if (!arrived) {
    WatchForStuck(*car, plan);
    return;
  }
  if (!Act(*car)) return;
  ++leg_;
  legBegun_ = false;
}

void Autopilot::OnDisable() { ReleaseAll(); }

// The first of the prompts that is shown is tapped; true when one was.
bool Autopilot::TapPrompt() {
  for (const std::string& path : prompts) {
    engine::GameObject* control = engine::GameObject::Find(path);
    if (!Shown(control)) continue;
    ReleaseAll();
    return Tap(path);
  }
  return false;
}

void Autopilot::Begin(vehicle::AIDriver& driver, const RouteLeg& leg) {
  driver.path = leg.points;
  driver.loop = false;
  driver.reverse = leg.reverse;
  driver.targetSpeed = leg.speed;
  driver.Restart();
  legBegun_ = true;
  action_ = 0;
  waitUntil_ = -1;
  stuckFor_ = overturnedFor_ = 0;
  backingFor_ = 0;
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
      case RouteAction::Kind::See:
        if (!Sees(a)) return false;
        break;
      case RouteAction::Kind::Boarded: {
        const bool seated = PassengerController::isSitted || PassengerController_Tuk::isSitted;
        const engine::Rigidbody* body = car.Rigid();
        if (!seated || (body && body->isKinematic())) return false;
        break;
      }
    }
    ++action_;
  }
  return true;
}

bool Autopilot::Sees(const RouteAction& action) const {
  const engine::GameObject* seen = engine::GameObject::Find(action.path);
  if (!Shown(seen)) return false;
  if (action.text.empty()) return true;
  const auto* label = seen->GetComponent<engine::Text>();
  return label && label->text == action.text;
}

// A press and release of the pointer on the middle of the control at path, once it is shown.
bool Autopilot::Tap(const std::string& path) {
  engine::GameObject* control = engine::GameObject::Find(path);
  if (!Shown(control)) return false;
  const engine::Vector2 at = engine::Canvas::CanvasToScreen(engine::RectTransform::Of(control)->GetCanvasRect().center());
  Input::FeedMousePosition({at.x, at.y, 0});
  Input::FeedMouseButton(0, true);
  Input::FeedMouseButton(0, false);
  return true;
}

// A vehicle that lies on its side, or that does not move while the plan drives it, is put back on
// its wheels with the reset button when the level shows one. A stuck vehicle on a level without
// one is backed up instead: the other pedal (which selects the other direction at a standstill)
// with the wheel at full lock against the plan's turn, so that the nose swings the way the plan
// wants to go; with the plan steering straight the side alternates from one try to the next.
// True when the vehicle was reset or set backing up.
bool Autopilot::WatchForStuck(const vehicle::VehicleController& car, const vehicle::VehicleInputs& plan) {
  const float dt = engine::Time::deltaTime();
  const bool wantsToMove = plan.throttle > kWantsToMove || plan.brake > kWantsToMove;
  stuckFor_ = wantsToMove && car.speed() < kStuckSpeed ? stuckFor_ + dt : 0;
  overturnedFor_ = car.transform()->up().y < kUpright ? overturnedFor_ + dt : 0;
  if (stuckFor_ < kStuckSeconds && overturnedFor_ < kOverturnedSeconds) return false;
  if (car.speed() >= kStuckSpeed * 5) return false;
  if (Tap(kResetButton)) {
    ++resets_;
  } else if (stuckFor_ >= kStuckSeconds) {
    backOff_ = {};
    (plan.throttle > plan.brake ? backOff_.brake : backOff_.throttle) = 1;
    const float away = std::fabs(plan.steer) > 0.1f ? -plan.steer : (backOffs_ % 2 == 0 ? 1.0f : -1.0f);
    backOff_.steer = std::copysign(1.0f, away);
    backingFor_ = kBackOffSeconds;
    ++backOffs_;
  } else {
    return false;
  }
  stuckFor_ = overturnedFor_ = 0;
  return true;
}

// The level moved the vehicle (back to a respawn point, or up by the reset): the driver heads on
// from the stretch of the leg nearest to where it now stands, as a player picks the road up again,
// instead of cutting across to the point it was driving to before.
void Autopilot::Rejoin(const vehicle::VehicleController& car, vehicle::AIDriver& driver, const RouteLeg& leg) {
  const engine::Vector3 at = car.transform()->position();
  const bool moved = placed_ && engine::Vec3::Distance(at, lastPosition_) > kMovedByLevel;
  lastPosition_ = at;
  placed_ = true;
  if (!moved) return;
  size_t next = 0;
  float nearest = engine::Vec3::Distance(Flat(at), Flat(leg.points[0]));
  for (size_t i = 1; i < leg.points.size(); ++i) {
    const float d = DistanceToSegment(Flat(at), Flat(leg.points[i - 1]), Flat(leg.points[i]));
    if (d <= nearest) {
      nearest = d;
      next = i;
    }
  }
  driver.SetNextPoint(static_cast<int>(next));
  stuckFor_ = 0;
  backingFor_ = 0;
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
