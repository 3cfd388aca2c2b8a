/*
 * Rights a stuck vehicle on request and sends it back to a respawn pose when it enters a fail
 * trigger. Both paths make the body kinematic and count on an Invoke 0.05 s later to release it:
 * ResetCar2 on Free, ResetPlayerPosition on Check. The side probe writes isLeft and isRight only
 * while InReset is set, so a reset chooses its shift from what an earlier window found. Passing a
 * marker changes ResetTransform, which feeds both the respawn and the fall guard.
 */
#include "game/VehicleAdditions.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/FallGuard.h"
#include "platform/vehicle/VehicleController.h"

namespace {
using engine::Debug;
using engine::Vector3;

// A reset is refused at this speed (km/h) and above.
constexpr float kMovingSpeed = 5;
// How far the side probe looks, and how far a reset lifts and shifts the vehicle.
constexpr float kProbeReach = 5;
constexpr float kLift = 3, kShift = 3;
// Length of the reset window, and of the hold after a respawn, in seconds.
constexpr float kResetWindow = 0.05f;
// Seconds after passing a marker until its parent is hidden once more.
constexpr float kMarkerSeconds = 3;
}  // namespace

// The listener holds a Ref and tests it before calling, and probe_ keeps the handle that OnDisable
// needs to remove this same listener.
void VehicleAdditions::OnEnable() {
  engine::Ref<VehicleAdditions> self(this);
  probe_ = engine::Physics::postStep().AddListener([self] {
    if (self) self->SideProbe();
  });
}

void VehicleAdditions::OnDisable() { engine::Physics::postStep().RemoveListener(probe_); }

void VehicleAdditions::Start() {
  // The start pose must be noted before FollowRespawnPoint, which falls back on it when there is
  // no ResetTransform.
  startPosition_ = transform()->position();
  startRotation_ = transform()->rotation();
  FollowRespawnPoint();
}

void VehicleAdditions::SideProbe() {
  // Outside the window the flags keep their last values, which is how the next ResetCar2 can still
  // read them.
  if (!InReset || !CompareTag("Player")) return;
  const engine::Transform* t = transform();
  const Vector3 origin = t->position();
  // Turning forward about the vehicle's own up axis makes the probe follow its heading and tilt,
  // unlike the shift in ResetCar2, which is along world x.
  const Vector3 right = engine::Quat::AngleAxis(90, t->up()) * t->forward();
  const Vector3 left = engine::Quat::AngleAxis(-90, t->up()) * t->forward();
  isRight = engine::Physics::Raycast(origin, right, kProbeReach);
  isLeft = engine::Physics::Raycast(origin, left, kProbeReach);
}

void VehicleAdditions::ResetCar2() {
  const auto* car = GetComponent<vehicle::VehicleController>();
  engine::Rigidbody* body = car ? car->Rigid() : GetComponent<engine::Rigidbody>();
  // At 4.9 km/h a reset goes ahead, at 5 it is refused. The kinematic test also refuses a second
  // reset inside the window, or one during the hold after a respawn.
  if (!body || (car && car->speed() >= kMovingSpeed) || body->isKinematic()) return;
  InReset = true;
  body->SetIsKinematic(true);
  engine::Transform* t = transform();
  // Pitch and roll are dropped and yaw kept: angles of (0, 40, 180) become (0, 40, 0).
  t->SetRotation(engine::Quat::Euler(0, t->eulerAngles().y, 0));
  // Right is tested first, so with both sides blocked the vehicle moves as for right. From x = 10
  // it goes to 7, and to 13 when only the left is blocked.
  if (isRight) {
    t->Translate({-kShift, kLift, 0}, engine::Space::World);
    Debug::Log("Right");
  } else if (isLeft) {
    t->Translate({kShift, kLift, 0}, engine::Space::World);
    Debug::Log("Left");
  } else {
    t->Translate({-kShift, kLift, 0}, engine::Space::World);
    Debug::Log("BothFalse");
  }
  Invoke("Free", kResetWindow, &VehicleAdditions::Free);
}

void VehicleAdditions::Free() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  InReset = false;
}

void VehicleAdditions::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("Reset"))
    PassMarker(other->transform());
  else if (other->CompareTag("FailCollider"))
    EnterFailZone();
}

void VehicleAdditions::PassMarker(engine::Transform* marker) {
  Debug::Log("called");
  ResetTransform = marker;
  FollowRespawnPoint();
  Debug::Log(marker->gameObject()->name);
  // The parent is hidden at once and again 3 s later, in case it was switched on in between. A
  // marker without a parent stays as it is.
  if (engine::Transform* parent = marker->parent()) parent->gameObject()->SetActive(false);
  StartCoroutine(HideMarker(marker), "HideMarker");
}

engine::Routine VehicleAdditions::HideMarker(engine::Ref<engine::Transform> marker) {
  co_await engine::WaitForSeconds(kMarkerSeconds);
  // The marker may be gone after the wait, so the Ref is tested again.
  if (marker)
    if (engine::Transform* parent = marker->parent()) parent->gameObject()->SetActive(false);
}

void VehicleAdditions::EnterFailZone() {
  count_fail += 1;
  Debug::Log(engine::Str("i am this = ", gameObject()->name));
  // The visit is counted before the test: visits 1 to 3 respawn, and the fourth makes 4 > 3 and
  // loses.
  if (count_fail > kFailVisits)
    GameManager::Instance().GameLoose(0);
  else
    ResetPlayerPosition();
}

void VehicleAdditions::ResetPlayerPosition() {
  Vector3 position = startPosition_;
  engine::Quaternion rotation = startRotation_;
  if (ResetTransform) {
    Debug::Log(ResetTransform->gameObject()->name);
    position = ResetTransform->position();
    rotation = ResetTransform->rotation();
  } else {
    Debug::LogWarning(engine::Str("'", gameObject()->name,
                                  "' has no respawn point: it goes back to where it started, ", position));
  }
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (body) body->SetVelocity({0, 0, 0});
  // With a controller the move goes through its PlaceAt; a vehicle without one has its transform
  // set directly.
  if (auto* car = GetComponent<vehicle::VehicleController>())
    car->PlaceAt(position, rotation);
  else
    transform()->SetPositionAndRotation(position, rotation);
  if (body) body->SetIsKinematic(true);
  Invoke("Check", kResetWindow, &VehicleAdditions::Check);
}

void VehicleAdditions::Check() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

// A vehicle that falls out of the world comes back where a fail zone would send it.
void VehicleAdditions::FollowRespawnPoint() {
  auto* guard = GetComponent<vehicle::FallGuard>();
  if (!guard) return;
  // The guard gets the pose as it is now, so this has to run again whenever ResetTransform is
  // replaced, as PassMarker does.
  guard->respawnPosition = ResetTransform ? ResetTransform->position() : startPosition_;
  guard->respawnRotation = ResetTransform ? ResetTransform->rotation() : startRotation_;
}
