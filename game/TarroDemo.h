#pragma once
// A debug component that offers the game state's operations to buttons.
#include "platform/engine/MonoBehaviour.h"

/// Forwards button presses to GameManager.
class TarroDemo : public engine::MonoBehaviour {
 public:
  /// GameManager::TaskComplete.
  void TaskComplete();
  /// GameManager::GameLoose(index).
  void GameLoose(int index);
  /// GameManager::PauseTimer.
  void PauseTimer();
  /// GameManager::ResumeTimer.
  void ResumeTimer();
  /// GameManager::SwitchPlayer(index, true).
  void SwitchPlayer(int index);
};
