// The start of a run: the first-run consent dialog, its answer kept, and the splash that opens the
// main menu.
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using menus_test::MenuFixture;

// The path of the dialog from the root of the scene. The tests add the names of the box and its
// buttons to it.
constexpr const char* kDialog = "Consent UI/Consent/Dialog";

class ConsentAndSplashTest : public MenuFixture {};

TEST_F(ConsentAndSplashTest, AcceptingIsAskedOnceAndKept) {
  Start("Consent");
  ASSERT_TRUE(Shown(kDialog)) << "a first run asks";
  EXPECT_EQ(ActiveScene(), "Consent") << "and waits for the answer";
  // Nothing but an answer may move this scene on, so time is allowed to pass without one.
  Seconds(5);
  EXPECT_EQ(ActiveScene(), "Consent");

  Click(std::string(kDialog) + "/Box/Yes");
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirsttime"), 1);
  EXPECT_EQ(ActiveScene(), "SplashScreen");

  // A restart stands for closing and opening the game. The stored preferences survive it, so the 1
  // written by Yes is what lets the second run skip the dialog.
  Restart();
  Start("Consent");
  EXPECT_EQ(ActiveScene(), "SplashScreen") << "a later run goes straight on";
}

TEST_F(ConsentAndSplashTest, DecliningGoesOnTheBackKeyLeavesAndBothAskAgainNextRun) {
  Start("Consent");
  Click(std::string(kDialog) + "/Box/No");
  Frames(1);
  EXPECT_EQ(ActiveScene(), "SplashScreen");
  // Declining opens the same scene as accepting and differs only in leaving no key behind. The
  // check is for a missing key, as a stored 0 would also read as not accepted.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirsttime"));

  Restart();
  Start("Consent");
  ASSERT_TRUE(Shown(kDialog)) << "the dialog comes back";
  Back();
  EXPECT_TRUE(engine::Application::isQuitRequested()) << "the back key leaves the game";
  // The quit is only a request here, so the scene can still be examined: it has not changed, and
  // no answer was stored.
  EXPECT_EQ(ActiveScene(), "Consent");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirsttime"));

  Restart();
  Start("Consent");
  EXPECT_TRUE(Shown(kDialog)) << "the question is still open";
}

TEST_F(ConsentAndSplashTest, TheDialogsLinksOpenTheProjectsPages) {
  Start("Consent");
  Click(std::string(kDialog) + "/Box/Privacy");
  Click(std::string(kDialog) + "/Box/Terms");
  // The test reads the opened pages from the log.
  EXPECT_TRUE(log.Contains("OpenURL: https://sirens.example.org/privacy"));
  EXPECT_TRUE(log.Contains("OpenURL: https://sirens.example.org/terms"));
}

TEST_F(ConsentAndSplashTest, TheSplashLoadsTheProgressAndOpensTheMainMenuAfterItsWait) {
  Start(Scenes::SplashScreen);
  EXPECT_TRUE(log.Contains("New Game Creation Successful --> " + Tarro_SaveLoad::GetSavePath()));
  // 2.9 seconds and then 0.2 more put the end of the wait between 2.9 and 3.1.
  Seconds(2.9);
  EXPECT_EQ(ActiveScene(), "SplashScreen");
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(ConsentAndSplashTest, OfflineTheSplashWaitsForTheAdvertConsentAnswer) {
  // Set before the scene starts, so that the splash is offline from its first frame.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Start(Scenes::SplashScreen);
  // Far longer than the wait of about 3 seconds online, so a splash that only counted time would
  // have left.
  Seconds(10);
  EXPECT_EQ(ActiveScene(), "SplashScreen") << "the question stays until it is answered";
  Click("AdsCanvas/ConsentPanel/MainPanel/Yes");
  Frames(2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  // Reachability is shared by the whole process and must be put back for later tests. The checks
  // above are EXPECTs, which carry on after a failure, so they do not skip this line.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ConsentAndSplashTest, TheBackKeyOnTheSplashLeavesTheGame) {
  Start(Scenes::SplashScreen);
  Back();
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
