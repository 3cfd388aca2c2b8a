#pragma once
// The driving tutorial's own controller: the tutorial car waits behind a black cover for its first
// five seconds, then the cover goes and the car can be driven. ReStart (the back button, or the
// back key) goes to the splash screen.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// The tutorial scene's controller.
class GameController : public engine::MonoBehaviour {
 public:
  /// Seconds before the cover goes and the car can be driven.
  static constexpr float kCoverTime = 5;

  /// The black cover image over the screen.
  engine::Ref<engine::GameObject> BlackImage;
  /// The tutorial's vehicle, built with its controller disabled.
  engine::Ref<engine::GameObject> TutorialCar;

  /// Loads the saved progress once per run, full speed, and hides the cover after 5 s.
  void Start() override;
  /// The back key restarts.
  void Update() override;

  /// Takes the cover away and lets the car be driven.
  void HideBlack();
  /// Loads scene 0, the splash screen.
  void ReStart();
};
