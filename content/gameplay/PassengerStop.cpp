/*
 * The trigger callbacks only record whether the player is inside, Update polls Ready and switches
 * the button when the answer changes, and a click comes back through Press.
 */
#include "content/gameplay/PassengerStop.h"

#include "game/ContactTag.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

void PassengerStop::Start() {
  if (!button) return;
  const engine::Ref<PassengerStop> self(this);
  button->onClick.AddListener([self] {
    if (self) self->Press();
  });
}

bool PassengerStop::Ready() const {
  if (!inside_ || used_ || !passenger) return false;
  const auto* car = vehicle::VehicleController::current.get();
  if (!car || car->speed() >= kStill) return false;
  return kind == Kind::PickUp ? passenger->enabled() && !passenger->isSit : passenger->seated();
}

void PassengerStop::Update() {
  const bool ready = Ready();
  // Acting only on a change keeps a stop that is not ready from hiding a button another stop may
  // be showing.
  if (ready == shown_ || !button) return;
  shown_ = ready;
  button->gameObject()->SetActive(ready);
}

void PassengerStop::Press() {
  if (!shown_ || !passenger) return;
  // Ready is false from here on, so the next Update hides the button.
  used_ = true;
  if (kind == Kind::PickUp)
    passenger->Walk();
  else
    passenger->GetOff();
}

void PassengerStop::OnTriggerEnter(engine::Collider* other) {
  if (ContactTag::Is(other, "Player")) inside_ = true;
}

void PassengerStop::OnTriggerExit(engine::Collider* other) {
  if (ContactTag::Is(other, "Player")) inside_ = false;
}

}  // namespace content
