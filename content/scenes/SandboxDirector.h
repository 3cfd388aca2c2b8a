#pragma once
// Runs the sandbox: the HUD's figures, its reset button and time-scale slider, and Escape to leave.
#include "platform/engine/FrameRateMeter.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

/// The sandbox's own behaviour, wired by the scene builder.
class SandboxDirector : public engine::MonoBehaviour {
 public:
  /// The truck the player drives.
  engine::Ref<vehicle::VehicleController> truck;
  /// Where the reset button puts the truck back.
  engine::Vector3 spawnPosition{0, 0, 0};
  /// Which way the truck faces after a reset.
  engine::Quaternion spawnRotation{1, 0, 0, 0};
  /// HUD labels: speed, frame rate, time scale.
  engine::Ref<engine::Text> speedLabel, frameRateLabel, timeScaleLabel;
  /// The HUD's button that resets the truck.
  engine::Ref<engine::Button> resetButton;
  /// The HUD's slider that sets the time scale.
  engine::Ref<engine::Slider> timeScaleSlider;

  /// Connects the HUD's controls.
  void Start() override;
  /// Updates the HUD's figures; Escape leaves the sandbox.
  void Update() override;

  /// Puts the truck back at its spawn point, at rest.
  void ResetTruck();

 private:
  void ShowTimeScale(float scale);

  engine::FrameRateMeter frameRate_;
};

}  // namespace content
