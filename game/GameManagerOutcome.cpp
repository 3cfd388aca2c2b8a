// GameManager's outcome operations: each finds the object tagged "GameController" and passes the
// event to its level controller.
#include "common/GameManager.h"

#include "game/Tarro_GameController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace {
// The level controller of the loaded scene; a call without one is a caller's mistake, logged.
Tarro_GameController* Controller(const char* call) {
  if (engine::GameObject* holder = engine::GameObject::FindWithTag("GameController"))
    if (auto* controller = holder->GetComponent<Tarro_GameController>()) return controller;
  engine::Debug::LogError(std::string("GameManager.") + call + ": no level controller (no object tagged \"GameController\")");
  return nullptr;
}
}  // namespace

void GameManager::TaskComplete() {
  if (Objectives >= 1) --Objectives;
  if (Tarro_GameController* controller = Controller("TaskComplete")) controller->OnLevelCheck(0);
}

void GameManager::GameLoose(int reasonIndex) {
  if (GameStatus == "Loose") {
    engine::Debug::LogWarning("Game loose being called multiple times !");
    return;
  }
  GameStatus = "Loose";
  if (Tarro_GameController* controller = Controller("GameLoose")) controller->OnLevelCheck(reasonIndex);
}

void GameManager::SwitchPlayer(int index, bool active) {
  if (Tarro_GameController* controller = Controller("SwitchPlayer")) controller->SwitchPlayer(index, active);
}

void GameManager::PauseTimer() {
  if (Tarro_GameController* controller = Controller("PauseTimer")) controller->TimerPaused = true;
}

void GameManager::ResumeTimer() {
  if (Tarro_GameController* controller = Controller("ResumeTimer")) controller->TimerPaused = false;
}
