/*
 * Runs boarding as a chain of delayed calls, each step scheduling the next, so a delay counts from
 * the step before it and not from the arrival. The last step forks: CloseDoor schedules both the
 * door's rest and the end of boarding. The door and sound helpers skip whatever is absent, so
 * boarding goes on without a door or a sound.
 */
#include "game/PassengerController.h"

#include "platform/audio/AudioSource.h"

namespace {
// Plays clip once at full volume on the sound source of holder.
void PlayOn(const engine::GameObject* holder, const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!holder || !clip) return;
  if (auto* source = holder->GetComponent<engine::AudioSource>()) source->PlayOneShot(clip, 1);
}
}  // namespace

void PassengerController::Check() {
  Passenger::Check();
  engine::GameObject* left = engine::GameObject::Find(kLeftDoor);
  engine::GameObject* right = engine::GameObject::Find(kRightDoor);
  LeftDoor = left;
  RightDoor = right;
}

void PassengerController::Sit() {
  HeadForSeat();
  Invoke("OpenDoor", kOpenDelay, &PassengerController::OpenDoor);
}

void PassengerController::OpenDoor() {
  SetRightDoor(kDoorOpen);
  PlayOn(DoorSoundOpen.get(), DoorOpen);
  Invoke("Look", kLookDelay, &PassengerController::Look);
}

void PassengerController::Look() {
  Glide();
  Invoke("CloseDoor", kCloseDelay, &PassengerController::CloseDoor);
}

void PassengerController::CloseDoor() {
  SetRightDoor(kDoorClose);
  // Both calls are scheduled from here with the same delay, so the door's rest falls due together
  // with the end of boarding.
  Invoke("StopDoor", kRestDelay, &PassengerController::StopDoor);
  TakeSeat();
  Invoke("StopScripts", kRestDelay, &PassengerController::StopScripts);
}

void PassengerController::StopDoor() { SetRightDoor(kDoorRest); }

void PassengerController::StopScripts() {
  Passenger::StopScripts();
  PlayOn(DoorSoundClose.get(), DoorClose);
}

void PassengerController::SetRightDoor(int value) {
  if (!RightDoor) return;
  if (auto* animator = RightDoor->GetComponent<engine::Animator>()) animator->SetInteger(kDoorParameter, value);
}
