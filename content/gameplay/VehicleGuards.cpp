/*
 * Gives each player object that exists a fall guard and points them all at one spawn, looked up
 * once before the loop.
 */
#include "content/gameplay/VehicleGuards.h"

#include "common/GameManager.h"
#include "game/LevelMode.h"
#include "platform/vehicle/FallGuard.h"

namespace content {

void GuardVehicles(const Tarro_GameController& c) {
  const int level = LevelMode::IsFreeMode(LevelMode::Current()) ? 1 : GameManager::Instance().CurrentLevel;
  // Levels count from 1 and the list from 0, so level 3 reads Levels[2]; a number below 1 or above
  // the list's size leaves spawn null.
  const engine::Transform* spawn = level >= 1 && level <= static_cast<int>(c.Levels.size())
                                       ? c.Levels[static_cast<size_t>(level - 1)].PrimaryPlayer.SpawnPoint.get()
                                       : nullptr;
  for (const Player_Attributes& player : c.Players) {
    if (!player.PlayerObject) continue;
    auto* guard = player.PlayerObject->AddComponent<vehicle::FallGuard>();
    if (!spawn) continue;  // no level: the vehicle comes back where the guard's defaults say
    guard->respawnPosition = spawn->position();
    guard->respawnRotation = spawn->rotation();
  }
}

}  // namespace content
