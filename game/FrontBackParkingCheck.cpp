/*
 * Records that the player has reached a bay's zones, choosing the flag by this object's own name.
 */
#include "game/FrontBackParkingCheck.h"

#include "game/ContactTag.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

void FrontBackParkingCheck::Start() { reverse1 = reverse2 = false; }

void FrontBackParkingCheck::OnTriggerStay(engine::Collider* other) {
  if (!ContactTag::Is(other, "Player")) return;
  const std::string& zone = gameObject()->name;
  if (zone == kFront) {
    reverse1 = true;
    engine::Debug::Log("??");
  } else if (zone == kBack) {
    reverse2 = true;
  }
  // Runs for either zone, and for a zone with another name, which sets no flag.
  engine::Debug::Log(engine::Str("reverse1 ", reverse1));
}
