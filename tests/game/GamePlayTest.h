#pragma once
// A gameplay scene built from the shipped tables and started at a chosen level, the way the menus
// would start it; a test may change the level controller's scene data before the level starts.
#include "content/gameplay/GamePlayScene.h"
#include "game/Autopilot.h"
#include "game/LevelChoice.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "platform/engine/SystemInfo.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace sirens::testing {

class GamePlayTest : public EngineFixture {
 protected:
  using Edit = std::function<void(Tarro_GameController&)>;

  void TearDown() override {
    Tarro_LevelSelection::isFreeMode = Tarro_LevelSelection_Amb::isFreeMode = false;
    Tarro_LevelSelection::Instance.reset();
    Tarro_LevelSelection_Amb::Instance.reset();
    Autopilot::engaged = false;
    engine::SystemInfo::OverrideSystemMemorySize(-1);
    EngineFixture::TearDown();
  }

  /// Writes choice as the menus would, builds its scene (edit changes the controller's scene data),
  /// and runs the frame that loads and starts it.
  Tarro_GameController& Play(const LevelChoice& choice, Edit edit = {}) {
    choice.Apply();
    const int mode = choice.mode;
    LoadBuiltScene([mode, edit] {
      content::BuildGamePlayScene(content::GamePlayContent::Shipped(), mode);
      if (edit) edit(*engine::Object::FindObjectOfType<Tarro_GameController>(true));
    });
    Frames(1);
    return *Tarro_GameController::instance;
  }
  /// Level level of the fire-truck career with the first vehicle.
  Tarro_GameController& PlayFire(int level, Edit edit = {}) { return Play({0, level, 0, false}, std::move(edit)); }

  /// True when the object is there and active.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return OptionalObject::Shown(object); }
};

}  // namespace sirens::testing
