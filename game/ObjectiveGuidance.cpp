#include "game/ObjectiveGuidance.h"

#include "common/GameManager.h"
#include "game/LevelMode.h"
#include "game/Tarro_GameController.h"
#include "platform/engine/Object.h"
#include "platform/vehicle/AIDriver.h"

namespace {
// Whether the running level is over: won (no objective left) or lost.
bool LevelOver() {
  const GameManager& game = GameManager::Instance();
  return game.Objectives == 0 || game.GameStatus == "Loose";
}

bool FreeDrive() {
  const int mode = LevelMode::Current();
  return !LevelMode::IsKnown(mode) || LevelMode::IsFreeMode(mode);
}
}  // namespace

engine::Transform* ObjectiveGuidance::CurrentFinishPoint(const Tarro_GameController& controller) {
  if (FreeDrive() || LevelOver()) return nullptr;
  const int level = GameManager::Instance().CurrentLevel;
  if (level < 1 || level > static_cast<int>(controller.Levels.size())) return nullptr;
  for (const Objectives_Info& objective : controller.Levels[static_cast<size_t>(level - 1)].Objectives)
    if (objective.FinishPoint && objective.FinishPoint->activeInHierarchy())
      return objective.FinishPoint->transform();
  return nullptr;
}

void ObjectiveGuidance::Update() {
  const Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (!guidance || !controller) return;
  // The rescue finale puts the player's vehicle away and plays its cutscene: nothing is left to find.
  const engine::GameObject* inUse = controller->PlayerInUse.get();
  const bool finale = inUse && !inUse->activeInHierarchy();
  if (!FreeDrive() && (LevelOver() || finale)) {
    guidance->gameObject()->SetActive(false);
    return;
  }
  if (!opponentsMarked_) MarkOpponents(*controller);
  guidance->Follow(controller->PlayerMain ? controller->PlayerMain->transform() : nullptr);
  guidance->SetTarget(CurrentFinishPoint(*controller));
}

// Every vehicle an AI driver drives that is not city traffic races the player.
void ObjectiveGuidance::MarkOpponents(const Tarro_GameController& controller) {
  opponentsMarked_ = true;
  const engine::Transform* traffic = controller.traffic ? controller.traffic->transform() : nullptr;
  for (vehicle::AIDriver* driver : engine::Object::FindObjectsOfType<vehicle::AIDriver>())
    if (driver->takesOver && !(traffic && driver->transform()->IsChildOf(traffic)))
      guidance->AddMarker(driver->transform(), opponentColor);
}
