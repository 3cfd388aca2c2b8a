#include "platform/vehicle/VehicleCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

#include <cmath>

namespace vehicle {

namespace {
using engine::Quat::AngleAxis;
using engine::Quat::LookRotation;
using engine::Vector3;
using engine::Vec3::up;

// Height of the point the third-person camera looks at, as a share of its own height.
constexpr float kAimHeightShare = 0.4f;
// The driver's eyes as shares of the body box: width from the centre, height, length from the centre.
constexpr Vector3 kSeat{0, 0.8f, 0.3f};
// Where a fixed camera is put: ahead of the vehicle by this share of fixedDistance, to its side and up.
constexpr float kFixedAheadShare = 0.5f;
constexpr float kFixedSide = 6;
constexpr float kFixedHeight = 3;

// The vehicle's heading on the ground (forward when it points straight up or down).
Vector3 Heading(const engine::Transform* t) {
  Vector3 f = t->forward();
  f.y = 0;
  const float m = engine::Vec3::Magnitude(f);
  return m > 1e-3f ? f / m : engine::Vec3::forward;
}
}  // namespace

VehicleController* VehicleCamera::Followed() const { return target ? target.get() : VehicleSystem::ActivePlayer(); }

void VehicleCamera::ChangeCamera() {
  cameraMode = static_cast<CameraMode>((static_cast<int>(cameraMode) + 1) % kModes);
}

void VehicleCamera::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::C)) ChangeCamera();
}

void VehicleCamera::LateUpdate() {
  VehicleController* v = Followed();
  if (!v) return;
  const bool snap = !placed_ || placedMode_ != cameraMode || followed_ != v;
  followed_ = v;
  placedMode_ = cameraMode;
  placed_ = true;
  Place(*v, snap);
}

void VehicleCamera::Place(const VehicleController& v, bool snap) {
  engine::Transform* cam = transform();
  const engine::Transform* car = v.transform();
  const Vector3 at = car->position();
  const float dt = engine::Time::deltaTime();
  switch (cameraMode) {
    case CameraMode::ThirdPerson: {
      const Vector3 goal = at - Heading(car) * distance + up * height;
      const float ease = snap ? 1.0f : 1.0f - std::exp(-positionDamping * dt);
      const Vector3 p = engine::Vec3::Lerp(cam->position(), goal, ease);
      cam->SetPositionAndRotation(p, LookRotation(at + up * (height * kAimHeightShare) - p));
      break;
    }
    case CameraMode::FirstPerson: {
      const VehicleModel::Body& b = v.model.body;
      const Vector3 seat{kSeat.x * b.size.x, b.wheelRadius + kSeat.y * b.size.y, kSeat.z * b.size.z};
      cam->SetPositionAndRotation(car->TransformPoint(seat), car->rotation());
      break;
    }
    case CameraMode::Top:
      cam->SetPositionAndRotation(at + up * topHeight, LookRotation(engine::Vec3::down, Heading(car)));
      break;
    case CameraMode::Fixed:
      if (snap || engine::Vec3::Distance(fixedPoint_, at) > fixedDistance) {
        const Vector3 side = engine::Vec3::Cross(up, Heading(car));
        fixedPoint_ = at + Heading(car) * (fixedDistance * kFixedAheadShare) + side * kFixedSide + up * kFixedHeight;
      }
      cam->SetPositionAndRotation(fixedPoint_, LookRotation(at - fixedPoint_));
      break;
    case CameraMode::Cinematic: {
      orbit_ = snap ? 0.0f : orbit_ + cinematicSpeed * dt;
      const Vector3 offset = AngleAxis(orbit_, up) * (-Heading(car) * cinematicDistance) + up * cinematicHeight;
      cam->SetPositionAndRotation(at + offset, LookRotation(-offset));
      break;
    }
  }
}

}  // namespace vehicle
