#pragma once
// The parts of a gameplay scene, outside the level's own objects, that the level components the
// tables name are wired to: the vehicle camera and touch controls, the HUD's countdown label,
// passenger buttons and tutorial panels, the outcome and countdown sounds, and what the vehicle
// played is. A scene without them (the city's own objects) leaves them empty.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace content {

/// What level components are wired to.
struct LevelWiring {
  /// The vehicle camera rig ("DRAVOCamera").
  engine::Ref<engine::GameObject> vehicleCamera;
  /// The vehicle package's touch controls.
  engine::Ref<engine::GameObject> touchControls;
  /// The HUD's race countdown label.
  engine::Ref<engine::Text> countdownText;
  /// Where the countdown's clip sounds.
  engine::Ref<engine::AudioSource> countdownSound;
  /// The outcome sounds (their objects sound while active).
  engine::Ref<engine::AudioSource> winSound, loseSound;
  /// The HUD's passenger buttons: the passenger walks to the vehicle, or gets off.
  engine::Ref<engine::Button> walkButton, getOffButton;
  /// The tutorial's message panel and its instruction panels, each with its confirm button.
  engine::Ref<engine::GameObject> tutorialPanel;
  std::vector<engine::Ref<engine::GameObject>> instructions;
  std::vector<engine::Ref<engine::Button>> instructionButtons;
  /// The vehicle played is an open three-wheeler (its passengers board without a door).
  bool openVehicle = false;
  /// The game-over reason of a passenger who cannot reach the vehicle.
  int passengerStuckReason = 0;
};

}  // namespace content
