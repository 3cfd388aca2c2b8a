#pragma once
// A celebration along the way: the player's vehicle entering the trigger shows its celebration
// (confetti, a crowd that cheers).
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// Shows a celebration when the player arrives.
class Level_Celebration : public engine::MonoBehaviour {
 public:
  /// What is shown.
  engine::Ref<engine::GameObject> Celebrations;

  /// The player arrived: the celebration shows.
  void OnTriggerEnter(engine::Collider* other) override;
};
