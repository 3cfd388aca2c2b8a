/*
 * Shows Celebrations when the player enters; nothing here hides it again.
 */
#include "game/Level_Celebration.h"

#include "game/ContactTag.h"
#include "game/OptionalObject.h"

void Level_Celebration::OnTriggerEnter(engine::Collider* other) {
  if (ContactTag::Is(other, "Player")) OptionalObject::SetActive(Celebrations, true);
}
