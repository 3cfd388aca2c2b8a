#pragma once
// The level controller of a gameplay scene. It starts the chosen level (keeps only that level's
// objects, places the chosen vehicle, decides the clock, applies the driving settings), counts the
// clock down, judges the level on every objective or loss event, pays the rewards, records progress,
// shows the outcome panels and navigates away through a loading screen. Mission components reach it
// through the class-wide instance.
#include "common/Scenes.h"
#include "game/GameOver.h"
#include "game/Game_Dialogues.h"
#include "game/Level_Data.h"
#include "game/Player_Attributes.h"
#include "game/SFX_Objects.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/TouchControls.h"

#include <string>
#include <vector>

/// The level controller; its object carries the tag "GameController".
class Tarro_GameController : public engine::MonoBehaviour {
 public:
  /// The controller of the loaded gameplay scene.
  static inline engine::Ref<Tarro_GameController> instance;

  /// Scene loaded by MainMenu.
  Scenes PreviousScene = Scenes::MainMenu;
  /// Scene loaded by NextLevel.
  Scenes NextScene = Scenes::MainMenu;
  /// The drivable vehicles, indexed by GameManager::CurrentPlayer.
  std::vector<Player_Attributes> Players;
  /// The spawned vehicle: the first child of the object named "Player".
  engine::Ref<engine::GameObject> PlayerInUse;
  /// The vehicle camera rig.
  engine::Ref<engine::GameObject> DRAVOCamera;
  /// The panels.
  Game_Dialogues Game_Elements;
  /// The sounds.
  SFX_Objects SFX_Elements;
  /// Number of levels; the last one shows the final-completion panel.
  int PlayableLevels = 60;
  /// The levels; level N is element N - 1.
  std::vector<Level_Data> Levels;
  /// Show a game-over reason on failure.
  bool ReasonBased = false;
  /// The game-over reasons, indexed by a loss's reason index.
  std::vector<GameOver> States;
  /// Seconds between a win and its panel.
  float GameWinDelay = 0;
  /// Seconds between a loss and its panel.
  float GameLooseDelay = 0;
  /// The active vehicle object.
  engine::Ref<engine::GameObject> PlayerMain;
  /// The object named "SFXController".
  engine::Ref<engine::GameObject> AudioSource_Parent;
  /// The effects sound source made at start.
  engine::Ref<engine::GameObject> FX_AudioSource;
  /// Minutes shown on the clock.
  int minutes = 0;
  /// Seconds shown on the clock.
  int seconds = 0;
  /// The clock's text ("01:00").
  std::string time;
  /// GameManager::CurrentLevel as it was at start.
  int currentLevel = 0;
  /// GameManager::CurrentPlayer as it was at start (changed by SwitchPlayer).
  int currentPlayer = 0;
  /// Index of the objective whose finish point is shown (nothing advances it).
  int FinishCount = 0;
  /// The level is time based (career levels only).
  bool isTimerEnabled = false;
  /// Not read by any operation.
  int Rewardamount = 0;
  /// The clock is halted by GameManager::PauseTimer.
  bool TimerPaused = false;
  /// The clock object, hidden in free mode.
  engine::Ref<engine::GameObject> Timer;
  /// Scene dressing, activated when the controller is created.
  engine::Ref<engine::GameObject> Environment;
  /// Not used by the controller.
  engine::Ref<engine::GameObject> ButtonControl;
  /// The driving-controls panel.
  engine::Ref<engine::GameObject> SettingPanel;
  /// Check mark of the steering row.
  engine::Ref<engine::GameObject> Tick;
  /// Check mark of the gearbox row.
  engine::Ref<engine::GameObject> Tick2;
  /// City traffic, removed on low-memory devices.
  engine::Ref<engine::GameObject> traffic;
  /// The object holding the rendering camera.
  engine::Ref<engine::GameObject> dravoCam;
  /// Hit-counter display (levels 21 to 40).
  engine::Ref<engine::GameObject> hit_count;
  /// Reset button (levels 41 and up).
  engine::Ref<engine::GameObject> Reset_btn;
  /// Coin button (levels 41 and up).
  engine::Ref<engine::GameObject> Coin_btn;
  /// Coin balance display.
  engine::Ref<engine::Text> coinText;
  /// Race countdown display (levels 41 and up).
  engine::Ref<engine::GameObject> Countdown_timer;
  /// Not read by any operation.
  bool actveh = false;
  /// Re-apply the controls preferences every frame (the first 2 s of a level).
  bool IsCheck = false;
  /// Level number at start (not read by any operation).
  int StartLevel = 1;
  /// Copy of GameManager::Objectives.
  int ObjectivesLeft = 0;
  /// Seconds left on the clock.
  float LevelTime = 0;
  /// Seconds the clock has counted.
  float TimeUsed = 0;
  /// The scene's directional light.
  engine::Ref<engine::GameObject> Directions;
  /// The clock counts (the scene gives the initial value).
  bool timeActive = false;
  /// Mode name of the chosen level group: "stuntmode", "parkingmode" or "racemode".
  std::string selectivemdname;
  /// The last reward amount paid.
  int reward = 0;
  /// Time left as a percentage of the allowance, at the last payout.
  float TimePerct = 0;
  /// The vehicle package's on-screen controls.
  engine::Ref<vehicle::TouchControls> Mobile_btnObj;

  /// When created: publishes the controller and activates the scene dressing.
  void Awake() override;
  /// First frame: marks the level entered, asks for the banner and starts the level.
  void Start() override;
  /// Every frame: the coin display, and the controls check while IsCheck.
  void Update() override;

  // ---- Level start-up ----

  /// Starts the chosen level: HUD by level group, device memory, clock, objects, vehicle, audio.
  void startgame();
  /// The scene initialisation: loads the saved progress once per run.
  void InitializeGame();
  /// Closes the panels, hides every vehicle and its controls, prepares the level's finish points,
  /// items and rewards.
  void InitializeLevel();
  /// Keeps the chosen level's objects and destroys every other level's; sets the objectives and clock.
  void ActivateLevel();
  /// Shows the finish point of objective FinishCount.
  void ActivateFinishPoint();
  /// Places the chosen vehicle at its spawn point and activates it.
  void SpawnPlayers();
  /// Copies Position's world position and rotation onto Player.
  void SetPlayerPosition(engine::GameObject* Player, const engine::Transform* Position);
  /// Makes vehicle PlayerIndex the active one (the previous one is deactivated when isActive).
  void SwitchPlayer(int PlayerIndex, bool isActive);
  /// PlayerMain becomes vehicle PlayerIndex, activated.
  void ActivatePlayer(int PlayerIndex);
  /// Deactivates PlayerMain when isActive (the index is not used).
  void DeactivatePlayer(int PlayerIndex, bool isActive);
  /// Shows the current vehicle's controls and hides the others'.
  void SwitchControls();
  /// Makes an object called name under "SFXController" with one sound source (obj is not used).
  void InitializeAudio(engine::GameObject* obj, const std::string& name);

  // ---- Timer, objective check and outcome ----

  /// Once a second: counts the clock down, shows it, warns in the last 15 s and loses on time.
  void GameTimer();
  /// Judges the level after an objective or loss event.
  void OnLevelCheck(int reasonIndex);
  /// The outcome sequence: clock stopped, the panel after its delay, the scene frozen 2 s later.
  engine::Routine OnLevelStatus();
  /// Shows game-over reason reasonIndex on the failure panel.
  void SetGameOverReason(int reasonIndex);
  /// Pays every reward tier of the level.
  void GiveRewards();
  /// Pays tier index of the level.
  void CalculateRewardAmount(int index);
  /// Ends the level as won.
  void CompleteNow();
  /// Counts one more won level in the group's counter of the saved progress.
  void UpdateLevel();
  /// Advances the group's unlock counter and "crntlevel".
  void loadnextlvl();
  /// Freezes the game and its audio.
  void PauseGame();
  /// Unfreezes the game and its audio.
  void ResumeGame();
  /// Plays the level again after the loading screen.
  void RetryLevel();
  /// Records the win and goes on to the next level after the loading screen.
  void NextLevel();
  /// Leaves for the menu after the loading screen.
  void MainMenu();
  /// Ends a running outcome sequence, so that it no longer freezes the scene.
  void StopFreeze();
  /// Makes level the chosen one of its group when it lies in another group than the one played.
  void FollowGroupOf(int level);
  /// Shows the loading screen, waits 4 s and loads: 0 this scene again, 1 NextScene, 2 PreviousScene.
  engine::Routine waitforloading(int index);
  /// Puts the vehicle back on its wheels (the vehicle's own reset).
  void ResetPlayerPosition();
  /// Steps the vehicle camera to its next mode.
  void ResetPlayerCamera();
  /// Stops the background music.
  void DisableAudio();
  /// Pauses all audio.
  void StopVoice();
  /// A mission component decided the level and showed its outcome panel itself: the clock halts and
  /// its warning stops at once, and the scene freezes behind the panel 2 s later, as after the
  /// controller's own outcome.
  void FreezeBehindPanel();

  // ---- Driving-controls settings ----

  /// Opens the settings panel (the game stands still) with the ticks on the stored choices.
  void Setting();
  /// Closes the settings panel.
  void CloseSetting();
  /// Steering wheel, stored.
  void Steering();
  /// Touch buttons, stored.
  void Buttons();
  /// Tilt steering, stored.
  void Tilt();
  /// Automatic gearbox, stored.
  void Auto();
  /// Manual gearbox, stored.
  void Manual();
  /// Cycles the steering kind (buttons, tilt, wheel) without storing it; a joystick stays.
  void ChangeControl();
  /// Re-applies the stored steering and gearbox choices.
  void ControlCheck();
  /// Ends the controls check.
  void Checkfals();

 private:
  void ShowGroupHud(int level);
  void AdaptToDevice();
  Level_Data* CurrentLevelData();
  void ShowNextFinishPoint();
  void JudgeLevel(int reasonIndex, bool showsPanel, bool finalBlock);
  void PlaceTick(int control);
  void PlaceTick2(int gearbox);
  void SetControllerType(vehicle::ControllerType type);
  engine::Routine FreezeLater();

  int shownCoins_ = -1;  // the balance coinText shows, so it is rewritten only when it changes
};
