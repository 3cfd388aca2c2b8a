#include "game/VehicleAdditions.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {
using engine::Vector3;

// A reset is refused at this speed (km/h) and above.
constexpr float kMovingSpeed = 5;
// How far the side probe looks, and how far a reset lifts and shifts the vehicle.
constexpr float kProbeReach = 5;
constexpr float kLift = 3, kShift = 3;
// Length of the reset window in seconds.
constexpr float kResetWindow = 0.05f;
}  // namespace

void VehicleAdditions::OnEnable() {
  engine::Ref<VehicleAdditions> self(this);
  probe_ = engine::Physics::postStep().AddListener([self] {
    if (self) self->SideProbe();
  });
}

void VehicleAdditions::OnDisable() { engine::Physics::postStep().RemoveListener(probe_); }

void VehicleAdditions::SideProbe() {
  if (!InReset || !CompareTag("Player")) return;
  const engine::Transform* t = transform();
  const Vector3 origin = t->position();
  const Vector3 right = engine::Quat::AngleAxis(90, t->up()) * t->forward();
  const Vector3 left = engine::Quat::AngleAxis(-90, t->up()) * t->forward();
  isRight = engine::Physics::Raycast(origin, right, kProbeReach);
  isLeft = engine::Physics::Raycast(origin, left, kProbeReach);
}

void VehicleAdditions::ResetCar2() {
  const auto* car = GetComponent<vehicle::VehicleController>();
  engine::Rigidbody* body = car ? car->Rigid() : GetComponent<engine::Rigidbody>();
  if (!body || (car && car->speed() >= kMovingSpeed) || body->isKinematic()) return;
  InReset = true;
  body->SetIsKinematic(true);
  engine::Transform* t = transform();
  t->SetRotation(engine::Quat::Euler(0, t->eulerAngles().y, 0));
  if (isRight) {
    t->Translate({-kShift, kLift, 0}, engine::Space::World);
    engine::Debug::Log("Right");
  } else if (isLeft) {
    t->Translate({kShift, kLift, 0}, engine::Space::World);
    engine::Debug::Log("Left");
  } else {
    t->Translate({-kShift, kLift, 0}, engine::Space::World);
    engine::Debug::Log("BothFalse");
  }
  Invoke("Free", kResetWindow, &VehicleAdditions::Free);
}

void VehicleAdditions::Free() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  InReset = false;
}
