#pragma once
// The finish of an ambulance parking level. The player's vehicle entering it starts the
// celebration (its camera replaces the vehicle camera, the vehicle falls silent) and 1 s later the
// completion panel. The clock halts on entry; the win completes the level's objective, so the
// level's rewards are paid, and is counted in the saved progress, as the fire trucks' parking
// finish does; the scene freezes 2 s after the panel.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// A parking bay that ends the level.
class Parking_Complete : public engine::MonoBehaviour {
 public:
  /// Seconds from the entry to the panel.
  static constexpr float kWinSeconds = 1;

  /// Sounds the win (its object is activated).
  engine::Ref<engine::AudioSource> Win;
  /// The vehicle camera's object.
  engine::Ref<engine::GameObject> DravoCam;
  /// The celebration's camera.
  engine::Ref<engine::GameObject> Celebrations_cam;
  /// The celebration.
  engine::Ref<engine::GameObject> Celebrations;
  /// The vehicle's touch controls.
  engine::Ref<engine::GameObject> dravocanvas;

  /// The player parked: the celebration, and the panel 1 s later.
  void OnTriggerEnter(engine::Collider* other) override;
  /// The completion panel.
  void levelWin();
};
