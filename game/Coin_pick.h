#pragma once
// Coin pick-up, on the player's vehicle: a coin (tag "Coin") it drives through adds 5 to the coins
// at once (they are kept whatever becomes of the level), disappears with a sparkle 4 units above it
// and sounds for 1 s.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// Picks coins up.
class Coin_pick : public engine::MonoBehaviour {
 public:
  /// Coins a pick-up adds.
  static constexpr int kCoinValue = 5;
  /// How far above the coin the sparkle appears, and seconds the sound lasts.
  static constexpr float kSparkleHeight = 4, kSoundSeconds = 1;

  /// Sounds while active: the pick-up sound.
  engine::Ref<engine::GameObject> coinsound;
  /// The sparkle's template, copied at each pick-up.
  engine::Ref<engine::GameObject> coin_particle;

  /// A coin was reached: it is taken.
  void OnTriggerEnter(engine::Collider* other) override;
  /// The pick-up sound ends.
  void coinoff();
};
