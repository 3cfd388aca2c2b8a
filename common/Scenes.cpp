/*
 * Turns a Scenes value into its registered name through a table kept in the enum's order; a value
 * outside the table gives an empty view.
 */
#include "common/Scenes.h"

#include <array>

std::string_view SceneName(Scenes scene) {
  static constexpr std::array<std::string_view, kSceneCount> kNames = {
      "SplashScreen",    "MainMenu",           "LevelSelection", "LevelSelection_Amb",
      "PlayerSelection", "PlayerSelection_Amb", "GamePlay_Fire",  "GamePlay_Ambulance"};
  const int index = static_cast<int>(scene);
  return index >= 0 && index < kSceneCount ? kNames[index] : std::string_view{};
}
