// The ad manager's life: first-run preferences, one instance across scene loads, a second copy
// removing itself, the rectangle with its panel, the store pages, and the offer wall.
#include "ads/AdsManager.h"
#include "ads/MRC.h"
#include "ads/Tarro_OfferWall.h"
#include "common/GameManager.h"
#include "platform/adsdk/Ads.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "progress/PreferenceKeys.h"
#include "tests/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace {

using adsdk::Ads;
using engine::GameObject;

class ManagerTest : public sirens::testing::AdsFixture {};

// Starts once on an empty data folder and checks the stored values, then changes one of them and
// starts again on the same folder. Had the second run written the defaults again, showAds would be
// back at 1.
TEST_F(ManagerTest, TheFirstRunWritesTheAdvertDefaultsOnceAndLogsTheSkipFlags) {
  Tables({{"skipFirstMainMenu", true}, {"skipFirstGamePlay", false}, {"skipFirstPause", true}});
  StartUp();
  const std::pair<const PreferenceKey&, int> expected[] = {{PreferenceKeys::once, 1},
                                                           {PreferenceKeys::isConsentdFormOpened, 0},
                                                           {PreferenceKeys::showAds, 1},
                                                           {PreferenceKeys::isConsent, 0},
                                                           {PreferenceKeys::canHitApi, 1},
                                                           {PreferenceKeys::mainMenu, 1},
                                                           {PreferenceKeys::gamePlay, 1},
                                                           {PreferenceKeys::pause, 1},
                                                           {PreferenceKeys::skipFirstMainMenu, 1},
                                                           {PreferenceKeys::skipFirstGamePlay, 0},
                                                           {PreferenceKeys::skipFirstPause, 1}};
  for (const auto& [key, value] : expected) {
    // Has tells a stored 0 from a key that was never written; three of the rows expect 0.
    EXPECT_TRUE(key.Has()) << key.name;
    EXPECT_EQ(key.Get(), value) << key.name;
  }
  // The "> " is part of the logged text, not a comparison; the number after it is the flag's value
  // from the table.
  for (const char* line : {"SkipMain is  > 1", "SkipGamePlay is  > 0", "SkipPause is  > 1"})
    EXPECT_EQ(log.Count(line), 1) << line;

  PreferenceKeys::showAds.Set(0);  // a later run finds "once" and writes nothing
  NewRun();
  // Drops the first run's lines, so the check for "SkipMain is" below sees the second run alone.
  log.Clear();
  StartUp();
  EXPECT_EQ(PreferenceKeys::showAds.Get(), 0);
  EXPECT_FALSE(log.Contains("SkipMain is"));
}

// Leaves the start-up scene and loads it again, which builds a second manager beside the surviving
// one. The first must stay the instance, and the copy must go without showing a panel, scheduling
// a scene change or logging anything a second time.
TEST_F(ManagerTest, OneManagerLivesAcrossSceneLoadsAndASecondCopyRemovesItself) {
  StartUp();
  // Kept for comparing identity: a replacement manager would have another address even if it
  // behaved the same.
  AdsManager* first = AdsManager::instance.get();
  ASSERT_NE(first, nullptr);
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  EXPECT_EQ(AdsManager::instance.get(), first);
  EXPECT_FALSE(Shown("AdsCanvas"));  // the panels went with their scene

  engine::SceneManager::LoadScene("AdsStartUp");
  Frames(2);
  EXPECT_EQ(AdsManager::instance.get(), first);
  EXPECT_EQ(engine::Object::FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_FALSE(Shown("AdsCanvas/ConsentPanel"));  // the copy showed nothing
  // ConsentFlowTest has the panel's start-up reach the main menu between 2.9 and 3.1 seconds, so a
  // change scheduled by the copy would have happened by now.
  Seconds(3.1);
  EXPECT_EQ(ActiveScene(), "AdsStartUp");  // and scheduled nothing
  // The log was not cleared, so a count of 1 covers both loads of the scene.
  EXPECT_EQ(log.Count("SkipMain is"), 1);
  EXPECT_EQ(log.Count("AdsManager: consent information updated"), 1);
}

TEST_F(ManagerTest, TheRectangleShowsWhileItsPanelIsOpen) {
  AdsManager& ads = InitialisedManager();
  GameObject* panel = GameObject::Create("PausePanel");
  // The panel is closed before the component is added, so opening it further down is the moment
  // under test.
  panel->SetActive(false);
  panel->AddComponent<MRC>();
  ads.ShowThisPlacementAds(Placements::banner);
  RealSeconds(1);
  ASSERT_TRUE(Shown("AdsOverlay/Banner"));

  // Drops the requests of the set-up and the banner, so the list below holds just what opening the
  // panel causes.
  Ads::ClearRequests();
  panel->SetActive(true);
  // Compared before a frame runs: the requests come from within SetActive, and the banner is
  // hidden before the rectangle is asked for. The overlay itself is checked one frame later.
  EXPECT_EQ(Ads::Requests(), (std::vector<std::string>{"HideBanner()", "ShowMrecView(648, right, mrec)"}));
  Frames(1);
  EXPECT_FALSE(Shown("AdsOverlay/Banner"));
  EXPECT_TRUE(Shown("AdsOverlay/Mrec"));

  panel->SetActive(false);
  // No frame runs in between, so closing the panel has to take the rectangle off the screen at
  // once.
  EXPECT_FALSE(Shown("AdsOverlay/Mrec"));
  EXPECT_EQ(Ads::Requests().back(), "HideMrecView()");
}

TEST_F(ManagerTest, TheStorePagesAreThoseOfTheConfiguredStore) {
  const nlohmann::json stores = {{"androidStorePageUrl", "https://store.example/details?id="},
                                 {"applicationIdentifier", "org.sirens.game"},
                                 {"iosStorePageUrl", "https://apps.example/app/id"},
                                 {"iosRateusAppId", "42"},
                                 {"androidMoreGamesUrl", "https://maker.example/android"},
                                 {"iOSMoreGamesUrl", "https://maker.example/ios"},
                                 {"androidLumoraAppId", "android-key"},
                                 {"iOSLumoraAppId", "ios-key"}};
  for (const char* store : {"android", "ios"}) {
    SCOPED_TRACE(store);
    // Each store gets a newly set up fixture instead of a manager switched over in place, and its
    // table is written before the manager is built.
    TearDown();
    SetUp();
    nlohmann::json table = stores;
    table["storePlatform"] = store;
    Tables(table);
    AdsManager& ads = InitialisedManager();
    ads.RateUs();
    ads.MoreGames();
    const bool android = std::string(store) == "android";
    // The page addresses are plain joins: the android one is followed directly by
    // applicationIdentifier, the ios one by iosRateusAppId, so "…/id" and "42" give "…/id42". The
    // configured text must therefore end exactly where the identifier begins.
    EXPECT_TRUE(log.Contains(android ? "OpenURL: https://store.example/details?id=org.sirens.game"
                                     : "OpenURL: https://apps.example/app/id42"));
    EXPECT_TRUE(
        log.Contains(android ? "OpenURL: https://maker.example/android" : "OpenURL: https://maker.example/ios"));
    EXPECT_EQ(ads.GetLumoraPlatormID(), android ? "android-key" : "ios-key");
  }
}

TEST_F(ManagerTest, TheManagersTableIsReadAndItsFaultsNameTheField) {
  // One good entry and three faulty ones: a value outside the allowed names, a string where a
  // boolean belongs, and an unknown field. The faulty ones must not stop the good bannerPosition
  // from being applied.
  Tables({{"bannerPosition", "Top"}, {"storePlatform", "phone"}, {"skipFirstPause", "yes"}, {"volume", 3}});
  AdsManager& ads = InitialisedManager();
  EXPECT_EQ(ads.bannerPosition, BannerPosition::Top);
  EXPECT_EQ(ads.storePlatform, StorePlatform::Android);
  for (const char* warning :
       {"data/ads.json: storePlatform must be one of \"android\", \"ios\", not \"phone\"; keeping \"android\"",
        "data/ads.json: skipFirstPause must be true or false, not \"yes\"; keeping true",
        "data/ads.json: volume is not a field of this table (a typo?); ignored"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << warning;
}

TEST_F(ManagerTest, TheShippedTablesReadWithoutAWarning) {
  // Turns the content folder away from the tables SetUp wrote. This must come before the manager
  // is built, or it would be checked against the fixture's tables.
  engine::Application::SetPaths(dataDir, SIRENS_TEST_CONTENT_DIR);
  InitialisedManager();
  // Table warnings begin with the file's name, as in the test above, so searching for ".json"
  // catches them whichever table they concern.
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, ".json"));
  EXPECT_FALSE(AdsManager::instance->GetLumoraPlatormID().empty());
}

TEST_F(ManagerTest, TheOfferWallHidesItsPanelAndACompletedVideoMarksTheSessionAdvert) {
  LoadBuiltScene([] {
    GameObject* panel = GameObject::Create("OfferWall");
    // The controller is an object of its own, so hiding the panel does not deactivate the
    // component that controls it.
    GameObject::Create("OfferWallController")->AddComponent<Tarro_OfferWall>()->OfferWall = panel;
  });
  Frames(2);
  auto* wall = engine::Object::FindObjectOfType<Tarro_OfferWall>();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->OfferWall->activeSelf());
  // The panel was hidden during start-up, so it is opened by hand here; otherwise the last check
  // would pass without the completed video closing anything.
  wall->OfferWall->SetActive(true);
  EXPECT_FALSE(GameManager::Instance().SessionAd);
  wall->RewardedVideoCompleted();
  EXPECT_TRUE(GameManager::Instance().SessionAd);
  EXPECT_FALSE(wall->OfferWall->activeSelf());
}

}  // namespace
