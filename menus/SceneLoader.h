#pragma once
// Loads the game's scenes by the text of their Scenes name, as the menu screens do.
#include "common/Scenes.h"

/// Scene loading for the menu screens.
class SceneLoader {
 public:
  SceneLoader() = delete;

  /// Requests scene by its name for the next frame; false when no scene of that name is
  /// registered (the scene manager logs the error and nothing loads), so a screen can take
  /// back what it showed for the load.
  static bool Load(Scenes scene);
};
