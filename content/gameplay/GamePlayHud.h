#pragma once
// The gameplay scene's user interface on the 1280 × 720 reference canvas: the HUD (coins, clock,
// level and instruction, hit counter, pause, camera and controls buttons, reset and coin buttons,
// race countdown, passenger buttons), the vehicle package's touch controls, the panels (pause menu,
// help, controls settings, level complete, final complete, level failed with its reason, leave
// question, loading screen, debug panel) and the level's tutorial. The screen's own buttons are
// handed to the button wiring; the mission buttons (passengers, tutorial) to their components.
#include "content/gameplay/GamePlayButtons.h"
#include "game/Game_Dialogues.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/TouchControls.h"

#include <string>
#include <vector>

namespace content {

/// What the HUD shows about the level played.
struct HudText {
  /// "Level 3 - Smoke on Elm Street", or "Free mode".
  std::string level;
  /// The objective, or how free mode works.
  std::string instruction;
  /// The completion panel's reward line ("+500 coins"), empty for none.
  std::string reward;
  /// The vehicles of the scene, for the debug panel's switch buttons.
  std::vector<std::string> vehicles;
  /// The level's tutorial instructions, in order (none without a tutorial).
  std::vector<std::string> tutorial;
};

/// The objects the HUD builder made for the controller and the wiring.
struct GamePlayHud {
  /// The panels.
  Game_Dialogues dialogues;
  /// Hit counter, reset button, coin button, race countdown.
  engine::Ref<engine::GameObject> hitCount, resetButton, coinButton, countdown;
  /// The hit counter's number and the race countdown's label.
  engine::Ref<engine::Text> hitCountText, countdownText;
  /// The passenger buttons (hidden until a stop shows them).
  engine::Ref<engine::Button> walkButton, getOffButton;
  /// The tutorial's message panel (it holds the game while shown), its instruction panels and their
  /// confirm buttons.
  engine::Ref<engine::GameObject> tutorialPanel;
  std::vector<engine::Ref<engine::GameObject>> instructions;
  std::vector<engine::Ref<engine::Button>> instructionButtons;
  /// The controls panel and its two check marks.
  engine::Ref<engine::GameObject> settingPanel, tick, tick2;
  /// The debug panel (hidden until F1).
  engine::Ref<engine::GameObject> debugPanel;
  /// The coin balance.
  engine::Ref<engine::Text> coinText;
  /// The vehicle package's touch controls, and their root.
  engine::Ref<vehicle::TouchControls> touchControls;
  engine::Ref<engine::GameObject> touchRoot;
  /// Every button with what it does.
  std::vector<GamePlayButtons::Binding> bindings;

  /// Builds the canvas "GamePlayCanvas" with everything on it.
  static GamePlayHud Build(const HudText& text);
};

}  // namespace content
