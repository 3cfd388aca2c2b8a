#pragma once
// Connects the gameplay scene's buttons to what they do (the level controller's operations, the
// debug panel's game-state operations), and handles the keys
// that stand for buttons: Escape (the phone's back key) asks whether to leave the level, F1 shows
// the debug panel.
#include "game/Tarro_GameController.h"
#include "game/TarroDemo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

#include <vector>

namespace content {

/// The gameplay scene's button wiring, filled by the scene builder.
class GamePlayButtons : public engine::MonoBehaviour {
 public:
  /// What a button does.
  enum class Action {
    Pause,          ///< freezes the game and opens the pause menu
    Resume,         ///< closes the pause menu and goes on
    Retry,          ///< plays the level again
    MainMenu,       ///< leaves for the menu
    NextLevel,      ///< unlocks and plays the next level
    Help,           ///< opens the help screen over the pause menu
    CloseHelp,      ///< closes it
    Settings,       ///< opens the driving-controls panel
    CloseSettings,  ///< closes it
    Steering,       ///< steering wheel
    Buttons,        ///< touch buttons
    Tilt,           ///< tilt steering
    Automatic,      ///< automatic gearbox
    Manual,         ///< manual gearbox
    Reset,          ///< puts the vehicle back on its wheels
    Camera,         ///< the next camera view
    Coins,          ///< asks the ad manager for the rewarded placement
    Leave,          ///< leaves the level from the leave question
    Stay,           ///< closes the leave question and goes on
    DebugObjective, ///< debug: one objective done
    DebugLose,      ///< debug: the level lost (reason 0)
    DebugPauseClock,   ///< debug: the clock halted
    DebugResumeClock,  ///< debug: the clock going again
    DebugVehicle,   ///< debug: switch to the vehicle given as argument
  };
  /// A button and its action.
  struct Binding {
    engine::Ref<engine::Button> button;
    Action action = Action::Pause;
    int argument = 0;
  };

  /// The buttons, in the order they were made.
  std::vector<Binding> bindings;
  /// The scene's level controller.
  engine::Ref<Tarro_GameController> controller;
  /// The debug operations.
  engine::Ref<TarroDemo> demo;
  /// The debug panel F1 shows and hides.
  engine::Ref<engine::GameObject> debugPanel;

  /// Connects every binding.
  void Start() override;
  /// The back key and F1.
  void Update() override;
  /// Does what action asks.
  void Do(Action action, int argument);

 private:
  bool AnyPanelOpen() const;
};

}  // namespace content
