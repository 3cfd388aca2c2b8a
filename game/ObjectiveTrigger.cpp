/*
 * Completes one objective on the player's first entry and, if that was the last one, makes sure
 * the win is counted exactly one way.
 */
#include "game/ObjectiveTrigger.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"

void ObjectiveTrigger::OnTriggerEnter(engine::Collider* other) {
  if (reached_ || !ContactTag::Is(other, "Player")) return;
  reached_ = true;
  GameManager& game = GameManager::Instance();
  game.TaskComplete();
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  // Read after TaskComplete: if an objective is still left, the level goes on and nothing is
  // counted here.
  if (!endsLevel || !controller || game.Objectives != 0 || game.GameStatus == "Loose") return;
  const Game_Dialogues& panels = controller->Game_Elements;
  if (OptionalObject::Shown(panels.LevelComplete) || OptionalObject::Shown(panels.FinalComplete))
    controller->UpdateLevel();  // the judge showed the win: it is counted, as the levels' own finishes count theirs
  else
    controller->CompleteNow();
}
