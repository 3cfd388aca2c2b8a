#pragma once
// A finish point's trigger volume. The player's vehicle (tag "Player") entering it completes one
// objective (GameManager::TaskComplete), once. When that was the level's last objective and the
// trigger ends the level (endsLevel), the win is counted in the saved progress: the judge of levels
// 21–60 shows the completion panel itself, and the trigger counts the win
// (Tarro_GameController::UpdateLevel); levels 1–20 show no panel for it, so the trigger ends the
// level as won (Tarro_GameController::CompleteNow, which counts it). A trigger that does not end the
// level leaves that to another component of the finish — the rescue finale, which shows its own
// panel and counts the win.
#include "platform/engine/MonoBehaviour.h"

/// Completes an objective when the player arrives.
class ObjectiveTrigger : public engine::MonoBehaviour {
 public:
  /// Whether completing the last objective here ends the level with its panel.
  bool endsLevel = true;

  /// The player's vehicle arrived: the objective is done.
  void OnTriggerEnter(engine::Collider* other) override;

  /// True once the objective was completed here.
  bool reached() const { return reached_; }

 private:
  bool reached_ = false;
};
