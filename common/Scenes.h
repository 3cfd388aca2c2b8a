#pragma once
// The game's scenes in build order. Scenes are loaded by build index or by the text of their name.
#include <string_view>

/// The eight game scenes; each value is the scene's build index.
enum class Scenes : int {
  SplashScreen = 0,
  MainMenu = 1,
  LevelSelection = 2,
  LevelSelection_Amb = 3,
  PlayerSelection = 4,
  PlayerSelection_Amb = 5,
  GamePlay_Fire = 6,
  GamePlay_Ambulance = 7,
};

/// Number of values in Scenes.
inline constexpr int kSceneCount = 8;

/// The driving tutorial, a scene of its own after the eight (the main menu's "How to drive").
inline constexpr std::string_view kTutorialScene = "Tutorial";

/// The scene's name as registered with the scene manager ("MainMenu" for Scenes::MainMenu).
std::string_view SceneName(Scenes scene);
