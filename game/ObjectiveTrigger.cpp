#include "game/ObjectiveTrigger.h"

#include "common/GameManager.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool IsPlayer(const engine::Collider* other) {
  if (!other) return false;
  if (other->CompareTag("Player")) return true;
  const engine::Rigidbody* body = other->attachedRigidbody();
  return body && body->CompareTag("Player");
}
}  // namespace

void ObjectiveTrigger::OnTriggerEnter(engine::Collider* other) {
  if (reached_ || !IsPlayer(other)) return;
  reached_ = true;
  GameManager& game = GameManager::Instance();
  game.TaskComplete();
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (!controller || game.Objectives != 0 || game.GameStatus == "Loose") return;
  const Game_Dialogues& panels = controller->Game_Elements;
  if (OptionalObject::Shown(panels.LevelComplete) || OptionalObject::Shown(panels.FinalComplete))
    controller->UpdateLevel();  // the judge showed the win: it is counted, as the levels' own finishes count theirs
  else
    controller->CompleteNow();
}
