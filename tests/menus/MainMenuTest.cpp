// The main menu: its first frame, the splash fade, the careers' keys and loading wait, sound,
// exit, links and the progress reset.
#include "menus/Tarro_MainMenu.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SystemInfo.h"
#include "platform/ui/Image.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using menus_test::MenuFixture;

// The root of the menu's objects, with its slash, ready to be joined to a button or panel name.
constexpr const char* kUi = "Main menu UI/";

class MainMenuTest : public MenuFixture {
 protected:
  void TearDown() override {
    // The memory size and the sound pause belong to the process, not to the scene, so a new scene
    // would not undo what a test set.
    engine::SystemInfo::OverrideSystemMemorySize(-1);
    engine::AudioListener::SetPause(false);
    MenuFixture::TearDown();
  }
  // Looks the menu up on each call, because several tests start the scene more than once and a
  // kept reference would still mean the earlier menu. It needs a menu scene to have been started.
  Tarro_MainMenu& Menu() { return *Tarro_MainMenu::instance; }
};

TEST_F(MainMenuTest, AFreshInstallWritesTheMenusKeysAndTheSaveFile) {
  Start(Scenes::MainMenu);
  ASSERT_TRUE(Tarro_MainMenu::instance);
  // Here and below, the fallback of -1 is a value the menu does not write, so a missing key cannot
  // pass for a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt("modetype", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic", -1), 1);
  EXPECT_TRUE(engine::Files::Exists(Tarro_SaveLoad::GetSavePath()));
  EXPECT_FALSE(Shown(std::string(kUi) + "ExitPanel"));
  EXPECT_EQ(Menu().coinText->text, "0");
  PlayerPrefs::SetInt("gamecoins", 1234);  // another component earns coins
  // The text is refreshed from the key while the menu runs, so one frame is enough and the menu
  // needs no call.
  Frames(1);
  EXPECT_EQ(Menu().coinText->text, "1234");
}

TEST_F(MainMenuTest, TheQualityLevelFollowsTheDeviceMemory) {
  // 2048 and 2049 pin both sides of the limit: up to 2048 MB gives level 0, anything above it
  // level 2. 512 comes last to show that the level also goes back down after 2.
  for (const auto& [megabytes, level] : {std::pair{2048, 0}, std::pair{2049, 2}, std::pair{512, 0}}) {
    // Must come before the start, since the menu picks the level as it opens.
    engine::SystemInfo::OverrideSystemMemorySize(megabytes);
    Start(Scenes::MainMenu);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level) << megabytes << " MB";
  }
}

TEST_F(MainMenuTest, TheSplashPanelFadesAfterItsTimeWithTheIconAStepAhead) {
  Start(Scenes::MainMenu);
  const engine::Image* panel = Menu().splashPanel->GetComponent<engine::Image>();
  const engine::Image* icon = Menu().splashIcon->GetComponent<engine::Image>();
  // Stops 0.1 short of the fade. The 0.3 that follows lands 0.2 seconds into it, when the panel is
  // partly clear but still active.
  Seconds(Menu().splashTime - 0.1);
  EXPECT_FLOAT_EQ(panel->color.a, 1) << "fully shown for splashTime";
  Seconds(0.3);
  ASSERT_TRUE(Menu().splashPanel->activeSelf());
  EXPECT_LT(panel->color.a, 1);
  // The icon is always one step of 0.01 further on: when the panel is at 0.80 the icon is at 0.79.
  EXPECT_NEAR(icon->color.a, panel->color.a - 0.01f, 1e-5f);
  EXPECT_EQ(icon->color.r, panel->color.r) << "the icon takes on the panel's colour";
  // Long enough for the rest of the fade, after which the panel is switched off and not just left
  // clear.
  Seconds(3);
  EXPECT_FALSE(Menu().splashPanel->activeSelf());
}

TEST_F(MainMenuTest, EachCareerWritesItsModeAndOpensItsLevelSelectionAfterTheLoadingWait) {
  struct Case {
    const char* button;
    int mode;
    Scenes selection;
  };
  // The mode number and the scene must agree, since each career has its own level selection.
  for (const Case& c :
       {Case{"Fire truck", 0, Scenes::LevelSelection}, Case{"Ambulance", 1, Scenes::LevelSelection_Amb}}) {
    SCOPED_TRACE(c.button);
    Start(Scenes::MainMenu);
    Click(std::string(kUi) + c.button);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode", -1), c.mode);
    EXPECT_TRUE(Menu().loadingscrn->activeSelf());
    // The loading wait ends between 2.9 and 3.1 seconds.
    Seconds(2.9);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    Seconds(0.2);
    EXPECT_EQ(ActiveScene(), SceneName(c.selection));
  }
}

TEST_F(MainMenuTest, ThePlayAdvertWaitsForAFirstLevelAndOpensNothing) {
  Start(Scenes::MainMenu);
  // Called directly instead of through a button. Unlike a career button it must leave the loading
  // screen down.
  Menu().PlayBtn();
  Frames(1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_FALSE(Menu().loadingscrn->activeSelf());
}

TEST_F(MainMenuTest, TheSoundToggleMutesAndTheNextVisitTurnsSoundOnAgain) {
  Start(Scenes::MainMenu);
  Click(std::string(kUi) + "Sound");
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic"), 0);
  // Opening the menu writes 1 over the stored 0, so a mute does not last beyond the visit in which
  // it was made.
  Start(Scenes::MainMenu);
  EXPECT_FALSE(engine::AudioListener::pause()) << "whatever the toggle showed";
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic"), 1);
  // Two presses must end where they began, in both the listener and the stored key.
  Click(std::string(kUi) + "Sound");
  Click(std::string(kUi) + "Sound");
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic"), 1);
}

TEST_F(MainMenuTest, TheBackKeyAsksToExitClosesWhatIsOpenAndExitQuits) {
  Start(Scenes::MainMenu);
  const std::string exitPanel = std::string(kUi) + "ExitPanel";
  Back();
  EXPECT_FALSE(Shown(exitPanel)) << "not while the splash panel covers the menu";
  // Lets the splash panel finish, as the back key does not ask to exit until it is gone.
  Seconds(3);
  Back();
  EXPECT_TRUE(Shown(exitPanel));
  Back();
  EXPECT_FALSE(Shown(exitPanel)) << "the back key closes the question";
  Click(std::string(kUi) + "Reset");
  ASSERT_TRUE(Shown(std::string(kUi) + "Reset panel"));
  // With the reset panel open, the press must close that and not go on to ask about leaving as
  // well.
  Back();
  EXPECT_FALSE(Shown(std::string(kUi) + "Reset panel"));
  EXPECT_FALSE(Shown(exitPanel)) << "one press closes one thing";
  Click(std::string(kUi) + "Exit");
  // No only closes the question. The same question is then opened again, to show that Yes is what
  // asks to quit.
  Click(exitPanel + "/Box/No");
  EXPECT_FALSE(Shown(exitPanel));
  EXPECT_FALSE(engine::Application::isQuitRequested());
  Click(std::string(kUi) + "Exit");
  Click(exitPanel + "/Box/Yes");
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(MainMenuTest, HowToDriveOpensTheDrivingTutorialAtOnce) {
  Start(Scenes::MainMenu);
  Click(std::string(kUi) + "How to drive");
  // One frame is enough, because this button skips the loading wait that the careers have.
  Frames(1);
  EXPECT_EQ(ActiveScene(), kTutorialScene);
}

TEST_F(MainMenuTest, TheLinksOpenTheProjectsPages) {
  Start(Scenes::MainMenu);
  Click(std::string(kUi) + "More games");
  Click(std::string(kUi) + "Privacy");
  // Opens the exit panel first, since the rate button sits inside it.
  Click(std::string(kUi) + "Exit");
  Click(std::string(kUi) + "ExitPanel/Box/Rate");
  for (const char* line : {"OpenURL: https://sirens.example.org/games", "OpenURL: https://sirens.example.org/privacy",
                           "OpenURL: https://sirens.example.org/store/org.sirens.game"})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(MainMenuTest, AResetStartsTheSaveFileAfreshAndKeepsThePreferences) {
  Start(Scenes::MainMenu);
  // Coins and completed levels live in the preferences, the vehicles and Level in the save file.
  // Both are filled so that the reset can be seen to clear one and leave the other.
  PlayerPrefs::SetInt("gamecoins", 700);
  PlayerPrefs::SetInt("truckf20completed", 6);
  SaveData::Instance->Players = {{"Fire Engine", false}, {"Rescue Pumper", false}};
  SaveData::Instance->Level = 4;
  // The old progress has to be on disk before the reset. Otherwise an empty list after the restart
  // would not prove that the reset replaced the file.
  Tarro_SaveLoad::SaveProgress();

  Click(std::string(kUi) + "Reset");
  Click(std::string(kUi) + "Reset panel/Box/Reset");
  EXPECT_FALSE(Shown(std::string(kUi) + "Reset panel"));
  EXPECT_TRUE(SaveData::Instance->Players.empty()) << "bought vehicles lock again";
  EXPECT_EQ(SaveData::Instance->Level, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("gamecoins"), 700);
  EXPECT_EQ(PlayerPrefs::GetInt("truckf20completed"), 6);

  // Loads the progress again from disk, so the check no longer rests on what the reset changed in
  // memory.
  Restart();
  Start(Scenes::MainMenu);
  EXPECT_TRUE(SaveData::Instance->Players.empty()) << "the fresh file was written";
  // The fresh file must also pass the check made on loading, which would log this line for one it
  // did not accept.
  EXPECT_FALSE(log.Contains("Save file modification detected"));
}

}  // namespace
