#pragma once
// The splash screen: it loads the saved progress (the first screen of a run does) and, after a
// wait, opens the next scene — once any consent question on screen has been answered.
#include "common/Scenes.h"
#include "platform/engine/MonoBehaviour.h"

/// The splash scene's behaviour.
class Tarro_SplashScreen : public engine::MonoBehaviour {
 public:
  /// The scene opened after the wait.
  Scenes NextScene = Scenes::MainMenu;
  /// Seconds of game time the splash stays.
  float WaitTime = 3;

  /// Runs the game at full speed with sound, loads the progress once per run and starts the wait.
  void Start() override;
  /// The back key leaves the game (the splash has no screen before it).
  void Update() override;

 private:
  engine::Routine StartGame();
};
