#pragma once
// The finish of a fire-truck parking level. 1 s after the player's vehicle enters it, the music
// stops, the win is counted in the saved progress, the vehicle is held where it stands (its body
// kinematic) and the level's objective is completed; the level controller's judge then pays the
// rewards and shows the completion panel.
#include "platform/engine/MonoBehaviour.h"

/// A parking bay that completes the level's objective.
class ParkingController_Fire : public engine::MonoBehaviour {
 public:
  /// Seconds from the entry to the completion.
  static constexpr float kCompleteSeconds = 1;

  /// The player parked: completes 1 s later.
  void OnTriggerEnter(engine::Collider* other) override;
  /// Stops the music, counts the win, holds the vehicle and completes the objective.
  void complete();
};
