#pragma once
// The race start countdown at the start line: on its first frame the lead opponent's driver and
// the player's on-screen controls are held; the label counts 3, 2, 1, GO at 1 s intervals (with
// CountDownTimer 3), and 1 s after "GO" the label goes, the opponent drives, the controls come back
// and the player's vehicle is restarted.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"

#include <memory>

/// The start countdown of a race.
class timer : public engine::MonoBehaviour {
 public:
  /// The countdown's label.
  engine::Ref<engine::Text> CountDownText;
  /// Seconds to count.
  int CountDownTimer = 3;
  /// The player's on-screen controls.
  engine::Ref<engine::GameObject> controllers;
  /// The driver held until the start.
  engine::Ref<vehicle::AIDriver> Opponent;
  /// Where the countdown's clip sounds.
  engine::Ref<engine::AudioSource> countdowns;
  /// The countdown's clip, played once at its start.
  std::shared_ptr<const engine::AudioClip> cd;

  /// First frame: holds the opponent and the controls and starts counting.
  void Start() override;

 private:
  engine::Routine CountDown();
};
