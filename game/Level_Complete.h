#pragma once
// The finish of a race. On its first frame it runs the start countdown on its own label, holds the
// player's on-screen controls, and 3 s later (at "GO") sets the opponents going. Whoever enters
// its trigger first decides the race: the player (tag "Player") freezes the opponents and wins 4 s
// later; an opponent (tag "enemy") freezes everyone and the level is lost 4 s later. Meanwhile a
// celebration (or the loser's camera) shows in place of the vehicle camera and the player's engine
// dies. The clock halts when the race is decided; a won race completes the level's objective, so
// the level's rewards are paid; the scene freezes 2 s after either panel.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

/// The finish line of a race.
class Level_Complete : public engine::MonoBehaviour {
 public:
  /// Seconds from the first frame to the start, and from the finish to the outcome panel.
  static constexpr float kStartSeconds = 3, kOutcomeSeconds = 4;

  /// The opponents' vehicle bodies.
  std::vector<engine::Ref<engine::Rigidbody>> vehicle;
  /// Sounds a win and a loss (their objects are activated).
  engine::Ref<engine::AudioSource> Win, loose;
  /// The vehicle camera's object.
  engine::Ref<engine::GameObject> DravoCam;
  /// Shown while the player's win is celebrated (with its camera).
  engine::Ref<engine::GameObject> Celebrations;
  /// The vehicle's touch controls.
  engine::Ref<engine::GameObject> dravocanvas;
  /// Shown after an opponent finished first (a camera on the finish).
  engine::Ref<engine::GameObject> losecam;
  /// The countdown's label.
  engine::Ref<engine::Text> CountDownText;
  /// Seconds to count.
  int CountDownTimer = 3;
  /// Where the countdown's clip sounds.
  engine::Ref<engine::AudioSource> countdowns;
  /// The countdown's clip.
  std::shared_ptr<const engine::AudioClip> cd;

  /// First frame: the countdown, the controls held, the start 3 s later.
  void Start() override;
  /// Someone reached the finish.
  void OnTriggerEnter(engine::Collider* other) override;
  /// The start: every opponent's controller and driver go, and the controls come back.
  void Startagain();
  /// The player's win: the completion panel.
  void levelWin();
  /// An opponent's win: the failure panel.
  void levelLose();

 private:
  engine::Routine CountDown();
  void Decided(engine::GameObject* celebration);
};
