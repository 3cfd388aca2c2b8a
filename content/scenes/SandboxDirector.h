#pragma once
// Runs the sandbox: the HUD's figures, its reset and water buttons and time-scale slider, the
// player's stored driving controls, and the truck's horn and water cannon. The siren's key and
// button are the HUD's SirenControl, the guidance switch is a GuidanceSwitch, and Escape leaves
// (QuitOnEscape beside it).
#include "platform/audio/AudioSource.h"
#include "platform/engine/FrameRateMeter.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/hud/Guidance.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/TouchControls.h"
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
  /// HUD labels: frame rate, time scale.
  engine::Ref<engine::Text> frameRateLabel, timeScaleLabel;
  /// The HUD's button that resets the truck.
  engine::Ref<engine::Button> resetButton;
  /// The HUD's button that turns the water cannon on and off.
  engine::Ref<engine::Button> waterButton;
  /// The on-screen driving controls.
  engine::Ref<vehicle::TouchControls> touchControls;
  /// The truck's water cannon and its sound.
  engine::Ref<engine::ParticleSystem> waterJet;
  engine::Ref<engine::AudioSource> waterSound;
  /// The truck's siren.
  engine::Ref<vehicle::Siren> siren;
  /// The horn's sound, played on the siren's source.
  std::shared_ptr<const engine::AudioClip> horn;
  /// The HUD's slider that sets the time scale.
  engine::Ref<engine::Slider> timeScaleSlider;
  /// The guidance arrow and minimap.
  engine::Ref<engine::Guidance> guidance;

  /// Connects the HUD's controls and applies the stored "PlayerControl" and "AutoManual" choices.
  void Start() override;
  /// Updates the HUD's figures and takes the truck's keys.
  void Update() override;

  /// Puts the truck back at its spawn point, at rest.
  void ResetTruck();
  /// Turns the water cannon on or off.
  void ToggleWater();

 private:
  void ShowTimeScale(float scale);
  void ApplyDrivingChoice();

  engine::FrameRateMeter frameRate_;
};

}  // namespace content
