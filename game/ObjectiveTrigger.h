#pragma once
// A finish point's trigger volume. The player's vehicle (tag "Player") entering it completes one
// objective (GameManager::TaskComplete), once. When that was the level's last objective and the
// judge showed no panel for it (levels 1–20 show none), the level is ended here as won
// (Tarro_GameController::CompleteNow), so that reaching the finish always ends a level.
#include "platform/engine/MonoBehaviour.h"

/// Completes an objective when the player arrives.
class ObjectiveTrigger : public engine::MonoBehaviour {
 public:
  /// The player's vehicle arrived: the objective is done.
  void OnTriggerEnter(engine::Collider* other) override;

  /// True once the objective was completed here.
  bool reached() const { return reached_; }

 private:
  bool reached_ = false;
};
