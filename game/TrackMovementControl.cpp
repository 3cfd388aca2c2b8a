/*
 * Shifts its first child away from its scene position at start, then tweens it back when the
 * player enters the trigger.
 */
#include "game/TrackMovementControl.h"

#include "game/ContactTag.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/LeanTween.h"

void TrackMovementControl::Start() {
  child = transform()->GetChild(0);
  if (!child) return;
  // Saved before the shift because it is the tween's goal; a repeated entry therefore heads for
  // the same place.
  finalPosition = child->position();
  engine::Vector3 away = finalPosition;
  switch (movementDirection) {
    case MovementDirection::Up: away.y += howFar; break;
    case MovementDirection::Down: away.y -= howFar; break;
    case MovementDirection::Left: away.x += howFar; break;
    case MovementDirection::Right:
      away.x -= howFar;
      away.y += howFar;
      break;
  }
  child->SetPosition(away);
}

void TrackMovementControl::OnTriggerEnter(engine::Collider* other) {
  if (child && ContactTag::Is(other, "Player")) engine::LeanTween::move(child->gameObject(), finalPosition, time);
}
