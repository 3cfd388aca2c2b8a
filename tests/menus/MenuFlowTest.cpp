// A player's way through the real menu scenes by clicks and the back key: from the start scene to
// level 1 of each career and to free mode, and back out of every screen, on a first and a later run.
#include "common/GameManager.h"
#include "content/SceneRegistry.h"
#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using menus_test::MenuFixture;

struct Career {
  const char* button;  // on the main menu
  int mode;
  Scenes levels, vehicles, gameplay;
  bool (*freeMode)();
  const std::string& (*modename)();
};

const Career kFire{"Fire truck",
                   0,
                   Scenes::LevelSelection,
                   Scenes::PlayerSelection,
                   Scenes::GamePlay_Fire,
                   [] { return Tarro_LevelSelection::isFreeMode; },
                   []() -> const std::string& { return Tarro_LevelSelection::Instance->modename; }};
const Career kAmbulance{"Ambulance",
                        1,
                        Scenes::LevelSelection_Amb,
                        Scenes::PlayerSelection_Amb,
                        Scenes::GamePlay_Ambulance,
                        [] { return Tarro_LevelSelection_Amb::isFreeMode; },
                        []() -> const std::string& { return Tarro_LevelSelection_Amb::Instance->modename; }};

class MenuFlowTest : public MenuFixture {
 protected:
  // From the start scene to the main menu, answering the consent dialog on a first run.
  void ToMainMenu() {
    Start(content::StartSceneName());
    if (Shown("Consent UI/Consent/Dialog")) Click("Consent UI/Consent/Dialog/Box/Yes");
    Seconds(3.5);
    ASSERT_EQ(ActiveScene(), "MainMenu");
  }
  void ToLevelSelection(const Career& c) {
    Click(std::string("Main menu UI/") + c.button);
    Seconds(3.1);
    ASSERT_EQ(ActiveScene(), SceneName(c.levels));
  }
};

TEST_F(MenuFlowTest, EachCareerLeadsThroughALevelAndAVehicleIntoItsFirstLevel) {
  for (const Career* c : {&kFire, &kAmbulance}) {
    SCOPED_TRACE(c->button);
    ToMainMenu();
    ToLevelSelection(*c);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode", -1), c->mode);
    Click("Level selection UI/ModePanel/Career");
    EXPECT_FALSE(Shown("Level selection UI/ModePanel"));
    EXPECT_TRUE(Shown("Level selection UI/LevelsPanel")) << "career opens the first group";
    EXPECT_FALSE(Shown("Level selection UI/LevelsPanel2"));
    Click("Level selection UI/LevelsPanel/2");
    EXPECT_NE(GameManager::Instance().CurrentLevel, 2) << "level 2 is locked on a first run";
    Click("Level selection UI/LevelsPanel/1");
    Seconds(4.1);
    ASSERT_EQ(ActiveScene(), SceneName(c->vehicles));
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("crntlevel", -1), 0);
    EXPECT_EQ(c->modename(), "stuntmode");
    EXPECT_FALSE(c->freeMode());
    Click("Vehicle selection UI/Info/Play");
    Frames(1);
    EXPECT_EQ(ActiveScene(), SceneName(c->gameplay));
    EXPECT_EQ(GameManager::Instance().CurrentPlayer, 0);
    EXPECT_EQ(c->modename(), "stuntmode") << "readable after the selection scene is gone";
  }
}

TEST_F(MenuFlowTest, ALaterGroupsLevelGivesItsNumberPositionAndName) {
  PlayerPrefs::SetInt("Amb_f40completed", 4);
  ToMainMenu();
  ToLevelSelection(kAmbulance);
  Click("Level selection UI/ModePanel/Career");
  Click("Level selection UI/Parking");
  EXPECT_EQ(PlayerPrefs::GetInt("modetype", -1), 1);
  Click("Level selection UI/LevelsPanel2/5");
  Seconds(4.1);
  EXPECT_EQ(ActiveScene(), "PlayerSelection_Amb");
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 25);
  EXPECT_EQ(PlayerPrefs::GetInt("crntlevel", -1), 4);
  EXPECT_EQ(Tarro_LevelSelection_Amb::Instance->modename, "parkingmode");
}

TEST_F(MenuFlowTest, FreeModeChoosesAVehicleBeforeItsLevel) {
  for (const Career* c : {&kFire, &kAmbulance}) {
    SCOPED_TRACE(c->button);
    ToMainMenu();
    ToLevelSelection(*c);
    Click("Level selection UI/ModePanel/Free mode");
    Seconds(4.1);
    ASSERT_EQ(ActiveScene(), SceneName(c->vehicles));
    EXPECT_TRUE(c->freeMode());
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 0);
    Click("Vehicle selection UI/Info/Play");
    Frames(1);
    EXPECT_EQ(ActiveScene(), SceneName(c->gameplay));
    EXPECT_TRUE(c->freeMode());
  }
}

// Every screen's back key leads to an existing screen, and the main menu's leads to the exit
// question; on a first run and on a later one with progress.
TEST_F(MenuFlowTest, TheBackKeyLeavesEveryScreenTowardsTheMainMenu) {
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "a later run" : "a first run");
    if (later) {
      PlayerPrefs::SetInt("tamsel", 1);
      PlayerPrefs::SetInt("truckf20completed", 12);
      PlayerPrefs::SetInt("gamecoins", 3000);
    }
    for (const Career* c : {&kFire, &kAmbulance}) {
      SCOPED_TRACE(c->button);
      ToMainMenu();
      ToLevelSelection(*c);
      Click("Level selection UI/ModePanel/Career");
      Click("Level selection UI/LevelsPanel/1");
      Seconds(4.1);
      ASSERT_EQ(ActiveScene(), SceneName(c->vehicles));
      ClosePopup();  // every fourth screen opens one, which the back key would close first
      Back();
      EXPECT_EQ(ActiveScene(), SceneName(c->levels));
      ClosePopup();
      Back();
      EXPECT_EQ(ActiveScene(), "MainMenu");
      Seconds(3);  // past the menu's own splash
      ClosePopup();
      Back();
      EXPECT_TRUE(Shown("Main menu UI/ExitPanel"));
      EXPECT_FALSE(engine::Application::isQuitRequested());
    }
    Restart();
  }
}

}  // namespace
