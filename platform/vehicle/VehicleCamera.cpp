#include "platform/vehicle/VehicleCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

#include <algorithm>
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
// In the cab, parts reaching higher than this far below the eyes are hidden, so that only the
// bonnet's front, the bumper and the lamps stay in the lower edge of the view.
constexpr float kBonnetDrop = 0.35f;
// Where a fixed camera is put: ahead of the vehicle by this share of fixedDistance, to its side and up.
constexpr float kFixedAheadShare = 0.5f;
constexpr float kFixedSide = 6;
constexpr float kFixedHeight = 3;
// A camera stopped by a wall stands this much nearer than the touching point.
constexpr float kWallMargin = 0.05f;

// The vehicle's heading on the ground (forward when it points straight up or down).
Vector3 Heading(const engine::Transform* t) {
  Vector3 f = t->forward();
  f.y = 0;
  const float m = engine::Vec3::Magnitude(f);
  return m > 1e-3f ? f / m : engine::Vec3::forward;
}

// The world-space box round a renderer's shape.
void Bounds(const engine::Renderer& r, Vector3& lo, Vector3& hi) {
  using engine::PrimitiveType;
  const Vector3 half = r.shape == PrimitiveType::Plane                                         ? Vector3{5, 0, 5}
                       : r.shape == PrimitiveType::Quad                                        ? Vector3{0.5f, 0.5f, 0}
                       : r.shape == PrimitiveType::Capsule || r.shape == PrimitiveType::Cylinder ? Vector3{0.5f, 1, 0.5f}
                                                                                                 : Vector3{0.5f, 0.5f, 0.5f};
  lo = Vector3{1e30f, 1e30f, 1e30f};
  hi = -lo;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
    const Vector3 p = r.transform()->TransformPoint(corner);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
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
  if (snap) ShowCab();
  followed_ = v;
  placedMode_ = cameraMode;
  placed_ = true;
  Place(*v, snap);
}

void VehicleCamera::OnDisable() {
  ShowCab();
  placed_ = false;
}

Vector3 VehicleCamera::Unblocked(const VehicleController& v, const Vector3& pivot, const Vector3& wanted) {
  const Vector3 way = wanted - pivot;
  const float length = engine::Vec3::Magnitude(way);
  if (length < 1e-3f) return wanted;
  const Vector3 direction = way / length;
  engine::Physics::SphereCastNonAlloc(pivot, wallClearance, direction, hits_, length, engine::Physics::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore);
  float reach = length;
  for (const engine::RaycastHit& hit : hits_) {
    // Only the static world stops the camera: not the vehicle itself, nor anything that moves.
    const engine::Rigidbody* body = hit.collider->attachedRigidbody();
    if (body && (!body->isKinematic() || body->gameObject() == v.gameObject())) continue;
    if (hit.collider->transform()->IsChildOf(v.transform())) continue;
    reach = std::min(reach, std::max(0.0f, hit.distance - kWallMargin));
  }
  return pivot + direction * reach;
}

void VehicleCamera::HideCab(const VehicleController& v, const Vector3& eye) {
  for (engine::Renderer* r : v.GetComponentsInChildren<engine::Renderer>()) {
    if (!r->enabled()) continue;
    Vector3 lo, hi;
    Bounds(*r, lo, hi);
    const bool underEyes = eye.x >= lo.x && eye.x <= hi.x && eye.z >= lo.z && eye.z <= hi.z;
    if (hi.y <= eye.y - kBonnetDrop && !underEyes) continue;
    r->SetEnabled(false);
    hidden_.emplace_back(r);
  }
}

void VehicleCamera::ShowCab() {
  for (const auto& r : hidden_)
    if (r) r->SetEnabled(true);
  hidden_.clear();
}

void VehicleCamera::Place(const VehicleController& v, bool snap) {
  engine::Transform* cam = transform();
  const engine::Transform* car = v.transform();
  const Vector3 at = car->position();
  const Vector3 pivot = at + up * (height * kAimHeightShare);
  const float dt = engine::Time::deltaTime();
  switch (cameraMode) {
    case CameraMode::ThirdPerson: {
      const Vector3 goal = at - Heading(car) * distance + up * height;
      const float ease = snap ? 1.0f : 1.0f - std::exp(-positionDamping * dt);
      const Vector3 p = Unblocked(v, pivot, engine::Vec3::Lerp(cam->position(), goal, ease));
      cam->SetPositionAndRotation(p, LookRotation(pivot - p));
      break;
    }
    case CameraMode::FirstPerson: {
      const VehicleModel::Body& b = v.model.body;
      const Vector3 seat{kSeat.x * b.size.x, b.wheelRadius + kSeat.y * b.size.y, kSeat.z * b.size.z};
      const Vector3 eye = car->TransformPoint(seat);
      if (snap) HideCab(v, eye);
      cam->SetPositionAndRotation(eye, car->rotation());
      break;
    }
    case CameraMode::Top:
      cam->SetPositionAndRotation(at + up * topHeight, LookRotation(engine::Vec3::down, Heading(car)));
      break;
    case CameraMode::Fixed: {
      // Moved on when the vehicle is far or out of sight behind something.
      const bool hidden = engine::Vec3::Distance(Unblocked(v, pivot, fixedPoint_), fixedPoint_) > wallClearance;
      if (snap || hidden || engine::Vec3::Distance(fixedPoint_, at) > fixedDistance) {
        const Vector3 side = engine::Vec3::Cross(up, Heading(car));
        fixedPoint_ = Unblocked(
            v, pivot, at + Heading(car) * (fixedDistance * kFixedAheadShare) + side * kFixedSide + up * kFixedHeight);
      }
      cam->SetPositionAndRotation(fixedPoint_, LookRotation(at - fixedPoint_));
      break;
    }
    case CameraMode::Cinematic: {
      orbit_ = snap ? 0.0f : orbit_ + cinematicSpeed * dt;
      const Vector3 offset = AngleAxis(orbit_, up) * (-Heading(car) * cinematicDistance) + up * cinematicHeight;
      const Vector3 p = Unblocked(v, pivot, at + offset);
      cam->SetPositionAndRotation(p, LookRotation(at - p));
      break;
    }
  }
}

}  // namespace vehicle
