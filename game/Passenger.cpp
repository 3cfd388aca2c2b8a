/*
 * Carries a passenger through walking, boarding, riding and leaving. Walk holds the vehicle and
 * sends the passenger to the boarding point; Update notices when it is near and calls the
 * subclass's Sit, and the subclass then uses the shared steps for heading to the seat, gliding and
 * sitting. StopScripts ends boarding and releases the vehicle, after which GetOff is accepted. The
 * current target drives both the walk and the glide, so each stage replaces it before moving.
 */
#include "game/Passenger.h"

#include "game/LookAt.h"
#include "game/PassengerDeath.h"
#include "game/PassengerWatch.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleCamera.h"

using engine::Debug;
using engine::GameObject;
using engine::Transform;

Transform* Passenger::Named(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go ? go->transform() : nullptr;
}

void Passenger::Start() {
  Sitting = false;
  isSit = false;
  // This flag is a reference shared by the passengers of one kind, so each one that starts clears
  // it for its whole kind.
  isSitted_ = false;
  target = Named(kEnterPoint);
  PassengerAnim = GetComponent<engine::Animator>();
  PassengerNav = GetComponent<engine::NavMeshAgent>();
  Invoke("Check", 1, &Passenger::Check);
  GamePlayBG = GameObject::Find(kMusic);

  watch_ = GetComponent<PassengerWatch>();
  if (watch_) {
    // The listeners hold a Ref and test it, so an event that comes when the passenger is gone does
    // nothing.
    const engine::Ref<Passenger> self(this);
    watch_->onStuck.AddListener([self] {
      if (self) self->GiveUp();
    });
    watch_->onArrived.AddListener([self] {
      if (self) self->Stand();
    });
  }
}

// Until this has run, Player and Camera are normally empty, and a Walk called earlier changes only
// the music volume, not the vehicle or its camera.
void Passenger::Check() {
  GameObject* holder = GameObject::Find(kPlayer);
  Player = holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0)->gameObject() : nullptr;
  Camera = GameObject::Find(kVehicleCamera);
  Camposition = Named(kViewpoint);
  // The vehicle may have been switched on after the passenger's first frame.
  if (!target && !isSit) target = Named(kEnterPoint);
  // Only the first missing object in this order is named, so another may show up once that one is
  // present.
  const char* missing = !Player        ? "vehicle under \"Player\""
                        : !Camera      ? "\"DRAVOCamera\""
                        : !Camposition ? "\"CamPosition\""
                        : !target      ? "\"EnterR\""
                                       : nullptr;
  if (missing) Debug::LogWarning(engine::Str("Passenger '", gameObject()->name, "': the scene has no ", missing));
}

void Passenger::Update() {
  Transform* to = target.get();
  if (!to) return;
  dist = engine::Vec3::Distance(to->position(), transform()->position());
  if (printsDistance_) Debug::Log(engine::Str(dist));
  // The test is strict: with a boardingDistance_ of 2, a distance of 1.9 boards and 2.0 does not.
  // isSit then stays true, so coming near a later target does not start boarding again.
  if (dist < boardingDistance_ && !isSit) {
    if (watch_) watch_->Stop();
    Sit();
    isSit = true;
    Debug::Log("UpdatePassenger");
  }
  // The seat's position is read anew each frame, so the glide follows a moving seat. A frame of
  // 0.02 s moves the passenger 0.007 m, and MoveTowards does not overshoot.
  if (Sitting)
    transform()->SetPosition(
        engine::Vec3::MoveTowards(transform()->position(), to->position(), kGlideSpeed * engine::Time::deltaTime()));
}

void Passenger::Walk() {
  if (isSit || !target) {
    Debug::LogWarning(engine::Str("Passenger '", gameObject()->name, "': Walk ignored, ",
                                  isSit ? "boarding has begun" : "the scene has no \"EnterR\""));
    return;
  }
  SetState(kWalk);
  // A walking passenger can no longer be run over.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* death = GetComponent<PassengerDeath>()) death->SetEnabled(false);
  Navigate(0);
  HoldVehicle(true);
}

void Passenger::GetOff() {
  if (!seated_) {
    Debug::LogWarning(engine::Str("Passenger '", gameObject()->name, "': GetOff ignored, not seated"));
    return;
  }
  // Cleared first, so a second GetOff is refused.
  seated_ = false;
  LeavingSeat();
  // The glide and StopScripts switched the agent off; it has to be on again before Navigate gives
  // it a destination.
  if (PassengerNav) PassengerNav->SetEnabled(true);
  Debug::Log("GetOff Called");
  transform()->SetParent(nullptr, true);
  target = Named(kDropPoint);
  SetState(kWalk);
  Navigate(kDropArrival);
}

// Disabling this component stops Update, so the distance test and the glide no longer run while
// the passenger rides. GetOff does not enable it again.
void Passenger::StopScripts() {
  HoldVehicle(false);
  isSitted_ = true;
  seated_ = true;
  Sitting = false;
  if (PassengerNav) PassengerNav->SetEnabled(false);
  if (auto* look = GetComponent<LookAt>()) look->SetEnabled(false);
  SetEnabled(false);
}

void Passenger::HeadForSeat() {
  Debug::Log("passenger");
  SetState(kGetIn);
  target = Named(kSeat);
}

void Passenger::Glide() {
  if (auto* look = GetComponent<LookAt>()) look->ChangeLookAt();
  Sitting = true;
  // An enabled agent would move the transform itself and work against the glide.
  if (PassengerNav) PassengerNav->SetEnabled(false);
}

void Passenger::TakeSeat() {
  // The name check keeps the passenger from being attached to the boarding or drop point; passing
  // true keeps its world position.
  if (target && target->gameObject()->name == kSeat) transform()->SetParent(target.get(), true);
}

// A kinematic body ignores forces, which keeps the vehicle still. On release the camera is not
// moved back here: its follow script is enabled and takes over.
void Passenger::HoldVehicle(bool hold) {
  holding_ = hold;
  if (Player)
    if (auto* body = Player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(hold);
  if (Camera) {
    if (auto* follow = Camera->GetComponentInChildren<vehicle::VehicleCamera>(true)) follow->SetEnabled(!hold);
    if (hold && Camposition)
      Camera->transform()->SetPositionAndRotation(Camposition->position(), Camposition->rotation());
  }
  if (GamePlayBG)
    if (auto* music = GamePlayBG->GetComponent<engine::AudioSource>())
      music->SetVolume(hold ? kBoardingMusicVolume : kMusicVolume);
}

void Passenger::Navigate(float arriveWithin) {
  Transform* to = target.get();
  if (!to) {
    Debug::LogWarning(engine::Str("Passenger '", gameObject()->name, "' has nowhere to walk to"));
    return;
  }
  // Without a watch the agent still walks, but arriveWithin is unused and no arrival event makes
  // the passenger stand.
  if (watch_)
    watch_->Walk(to, arriveWithin);
  else if (PassengerNav)
    PassengerNav->SetDestination(to->position());
}

void Passenger::GiveUp() {
  // After GetOff nothing is held any more, so giving up on that walk leaves vehicle, camera and
  // music alone.
  if (holding_) HoldVehicle(false);
  SetState(kStand);
}

void Passenger::Stand() { SetState(kStand); }

void Passenger::SetState(int value) {
  if (PassengerAnim) PassengerAnim->SetInteger(kState, value);
}
