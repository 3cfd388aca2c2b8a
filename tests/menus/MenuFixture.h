#pragma once
// A headless engine with the game's scenes registered, for the menu tests: the gameplay scenes,
// which another part of the game builds, have stand-ins when they are not registered, so a test
// can follow a screen into them. Helpers start a scene, click by path and press the back key.
#include "common/Scenes.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <string_view>

namespace menus_test {

/// The engine fixture with every scene of the game registered.
class MenuFixture : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override;

  /// Loads the scene named name and runs two frames (it is built, woken and started).
  void Start(std::string_view name);
  /// Loads scene and runs two frames.
  void Start(Scenes scene) { Start(SceneName(scene)); }
  /// The name of the scene on show.
  static std::string ActiveScene();
  /// Clicks the control at path and runs the frame that handles it.
  void Click(const std::string& path);
  /// Presses and releases the back key (Escape), running the frames that see it.
  void Back();
  /// Closes the popup the controller opens on every fourth menu screen, when one is open.
  static void ClosePopup();
  /// True when the object at path exists and is active in the hierarchy.
  static bool Shown(const std::string& path);
};

}  // namespace menus_test
