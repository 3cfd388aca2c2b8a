#pragma once
// The game state that outlives every scene: the chosen level and vehicle, the outcome marker and
// the objectives left. One instance per process, made on first use. Its outcome operations carry
// events from anywhere in a gameplay scene to the scene's level controller; they are defined with
// level play (game/GameManagerOutcome.cpp, library sirens_game), which every program that calls
// them links, so this library stays below level play.
#include <string>

/// Process-wide game state shared by the menus and level play.
class GameManager {
 public:
  /// The single instance, created with every field zero or empty on first use.
  static GameManager& Instance();

  /// The saved progress has been loaded into memory this run.
  bool Initialized = false;
  /// The chosen level, 1-based (0 in free mode).
  int CurrentLevel = 0;
  /// The chosen vehicle, a 0-based index into the level controller's vehicles.
  int CurrentPlayer = 0;
  /// Outcome marker: empty while playing, "Loose" once the level is lost.
  std::string GameStatus;
  /// Objectives still to complete in the running level.
  int Objectives = 0;
  /// Set to 1 by the selection screens.
  int SessionStatus = 0;
  /// Set by the offer-wall component.
  bool SessionAd = false;

  /// One objective done: Objectives falls by one (never below 0), then the level controller judges
  /// the level (OnLevelCheck(0)).
  void TaskComplete();
  /// The level is lost for reason reasonIndex: GameStatus becomes "Loose" and the controller judges
  /// it; a level already lost only gets the warning "Game loose being called multiple times !".
  void GameLoose(int reasonIndex);
  /// Forwards to the controller's SwitchPlayer(index, active).
  void SwitchPlayer(int index, bool active);
  /// Halts the controller's clock.
  void PauseTimer();
  /// Lets the controller's clock count again.
  void ResumeTimer();
  /// Does nothing.
  void UpdateInventory();

  GameManager(const GameManager&) = delete;

 private:
  class SessionReset;
  GameManager() = default;
  GameManager& operator=(const GameManager&) = default;
};
