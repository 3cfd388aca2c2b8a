// What each placement asks of the SDK, in order, with adverts loaded and not; the SDK's set-up
// calls; the first interstitials skipped once; the showAds switch; a rewarded video paying once;
// a failed load leaving the game going.
#include "ads/AdsManager.h"
#include "platform/adsdk/Ads.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "tests/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace {

using adsdk::Ads;
using adsdk::AdType;
using Requests = std::vector<std::string>;

class PlacementTest : public sirens::testing::AdsFixture {
 protected:
  // The SDK calls one placement request makes.
  static Requests Asked(AdsManager& ads, Placements placement) {
    Ads::ClearRequests();
    ads.ShowThisPlacementAds(placement);
    return Ads::Requests();
  }
  // Caches the interstitial and the rewarded video (which do not cache by themselves) and waits.
  void LoadFullScreen() {
    // The two advert types are combined as flags in one request; the wait after it gives both
    // loads time to finish.
    Ads::Cache(AdType::Interstitial | AdType::RewardedVideo);
    RealSeconds(1);
  }
};

// Runs each row on its own fixture and compares the whole request list, so an extra, missing or
// reordered SDK call fails the row.
TEST_F(PlacementTest, EachPlacementMakesItsRequestsInOrder) {
  struct Case {
    Placements placement;
    bool loaded;
    BannerPosition edge;
    Requests requests;
  };
  // With nothing loaded, the manager asks whether the SDK caches by itself and, as set-up turned
  // that off for interstitials, requests the load. It shows nothing in that call.
  const Requests interstitialMissing = {"IsLoaded(interstitial)", "IsAutoCacheEnabled(interstitial)",
                                        "Cache(interstitial)"};
  // The loaded column decides the path for interstitials and the rewarded video. The banner and
  // mrec rows expect one show request with no IsLoaded check before it, and _default expects no
  // request at all.
  const Case cases[] = {
      {Placements::gameplay, false, BannerPosition::Bottom, interstitialMissing},
      {Placements::gameplay,
       true,
       BannerPosition::Bottom,
       {"IsLoaded(interstitial)", "CanShow(interstitial, gameplay)", "IsPrecache(interstitial)",
        "Show(interstitial, gameplay)"}},
      {Placements::mainmenu,
       true,
       BannerPosition::Bottom,
       {"IsLoaded(interstitial)", "CanShow(interstitial, mainmenu)", "IsPrecache(interstitial)",
        "Show(interstitial, mainmenu)"}},
      {Placements::onpause, false, BannerPosition::Bottom, interstitialMissing},
      {Placements::banner, false, BannerPosition::Bottom, {"Show(banner at the bottom, banner)"}},
      {Placements::banner, true, BannerPosition::Top, {"Show(banner at the top, banner)"}},
      {Placements::rewarded, false, BannerPosition::Bottom, {"IsLoaded(rewarded video)", "Cache(rewarded video)"}},
      {Placements::rewarded,
       true,
       BannerPosition::Bottom,
       {"IsLoaded(rewarded video)", "CanShow(rewarded video, rewarded)", "Show(rewarded video, rewarded)"}},
      {Placements::mrec, true, BannerPosition::Bottom, {"ShowMrecView(1728, right, mrec)"}},
      {Placements::_default, true, BannerPosition::Bottom, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PlacementName(c.placement)) + (c.loaded ? " loaded" : " not loaded"));
    TearDown();
    SetUp();
    // The mrec row's 1728 belongs to this screen size, so the resolution is fixed before the
    // manager is built; ManagerTest, which sets no size, expects 648 for the same call.
    engine::Screen::SetResolution(1080, 1920);
    AdsManager& ads = InitialisedManager();
    ads.bannerPosition = c.edge;
    if (c.loaded) LoadFullScreen();
    EXPECT_EQ(Asked(ads, c.placement), c.requests);
  }
}

// The manager is already initialised when the loop starts, so each pass is a repeated
// initialisation and must still make the complete list of calls. The first nineteen entries are
// the same for both answers; just the closing Initialize carries the consent. A set-up call added
// to the manager needs its entry here at the matching position.
TEST_F(PlacementTest, InitialisationConfiguresTheSdkInOrderWithTheConsentFlags) {
  AdsManager& ads = InitialisedManager();
  for (bool consent : {false, true}) {
    Ads::ClearRequests();
    ads.InitWithConsent(consent);
    const Requests expected = {
        "SetUseSafeArea(True)",
        "SetUserId(1)",
        "SetUserAge(18)",
        "SetUserGender(male)",
        "SetExtraData(testKey, testValue)",
        "RemoveExtraData(testKey)",
        "SetSmartBanners(False)",
        "SetBannerAnimation(False)",
        "SetTabletBanners(False)",
        "SetBannerRotation(-90, 110)",
        "SetTriggerOnLoadedOnPrecache(interstitial, True)",
        "DisableNetwork(vungle, interstitial, banner, rewarded video, rectangle)",
        "DisableNetwork(yandex, banner)",
        "SetAutoCache(interstitial, False)",
        "SetAutoCache(rewarded video, False)",
        "SetCustomFilter(newBoolean, True)",
        "SetCustomFilter(newInt, 1234567890)",
        "SetCustomFilter(newDouble, 123.123456789)",
        "SetCustomFilter(newString, newStringFromSDK)",
        consent ? "Initialize(interstitial, banner, rewarded video, rectangle, personalised, regulated-region opt-in)"
                : "Initialize(interstitial, banner, rewarded video, rectangle, no consent flags)"};
    EXPECT_EQ(Ads::Requests(), expected);
  }
}

// Follows each flag through its life: at 1 the first request reaches no SDK call, logs one line
// and sets the flag to 0; the second request then asks for the interstitial and logs no further
// skip.
TEST_F(PlacementTest, TheFirstInterstitialOfASkippedPlacementIsSkippedOnceAndLogged) {
  struct Case {
    Placements placement;
    const PreferenceKey& key;
    const char* skipped;
  };
  // The fixture's defaults are false for all three flags, so they are switched on before the
  // manager is built and stores them as preferences.
  Tables({{"skipFirstMainMenu", true}, {"skipFirstGamePlay", true}, {"skipFirstPause", true}});
  AdsManager& ads = InitialisedManager();
  for (const Case& c :
       {Case{Placements::mainmenu, PreferenceKeys::skipFirstMainMenu, "** MainMenu First Ad Skiped **"},
        Case{Placements::gameplay, PreferenceKeys::skipFirstGamePlay, "** Game Play First Ad Skiped **"},
        Case{Placements::onpause, PreferenceKeys::skipFirstPause, "** Pause First Ad Skiped **"}}) {
    SCOPED_TRACE(c.skipped);
    EXPECT_EQ(c.key.Get(), 1);
    EXPECT_TRUE(Asked(ads, c.placement).empty());
    EXPECT_EQ(log.Count(c.skipped), 1);
    EXPECT_EQ(c.key.Get(), 0);
    EXPECT_EQ(Asked(ads, c.placement).front(), "IsLoaded(interstitial)");
    EXPECT_EQ(log.Count(c.skipped), 1);
  }
}

TEST_F(PlacementTest, WithShowAdsOtherThanOneNoPlacementAsksForAnything) {
  AdsManager& ads = InitialisedManager();
  // Adverts are ready to show, so an empty request list comes from the switch and a placement that
  // got past it would be seen on screen.
  LoadFullScreen();
  // 2 and -1 are there because the switch is on at exactly 1, not at any value other than zero.
  for (int value : {0, 2, -1}) {
    PreferenceKeys::showAds.Set(value);
    for (Placements p : {Placements::mainmenu, Placements::banner, Placements::gameplay, Placements::onpause,
                         Placements::rewarded, Placements::mrec})
      EXPECT_TRUE(Asked(ads, p).empty()) << PlacementName(p) << " with showAds " << value;
  }
  EXPECT_FALSE(Shown("AdsOverlay/Banner"));
  EXPECT_FALSE(Shown("AdsOverlay/FullScreen"));
}

// Plays one video with a reward hook and one without. The hook must run once per finished video,
// and the stored coin preference must stay as it was both times.
TEST_F(PlacementTest, ARewardedVideoRunsTheRewardHookOnceAndPaysNoCoinsOfItsOwn) {
  AdsManager& ads = InitialisedManager();
  // A starting value other than zero makes a stray payment visible: the 10 coins named in the log
  // would turn 40 into 50.
  PreferenceKeys::gamecoins.Set(40);
  int paid = 0;
  ads.rewardThisToUser = [&paid] { ++paid; };
  LoadFullScreen();
  ads.ShowThisPlacementAds(Placements::rewarded);
  ASSERT_TRUE(Shown("AdsOverlay/FullScreen"));
  // By 4.1 seconds the video has finished and paid, while its card may still be open. The second
  // count, after the card has closed, shows that closing does not pay again.
  RealSeconds(4.1);
  EXPECT_EQ(paid, 1);
  RealSeconds(2);  // the finished card closes by itself
  EXPECT_FALSE(Shown("AdsOverlay/FullScreen"));
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.Contains("AdsManager: rewarded video finished: 10 coins"));

  ads.rewardThisToUser = nullptr;                  // as the game's scenes leave it
  // The first video used up the cached one and automatic caching is off, so this call finds
  // nothing loaded and just starts a load. The same call a second later shows the video.
  ads.ShowThisPlacementAds(Placements::rewarded);  // caches the next one
  RealSeconds(1);
  ads.ShowThisPlacementAds(Placements::rewarded);
  // Covers the 4.1 seconds to the reward and the card's closing, as timed above.
  RealSeconds(6);
  EXPECT_EQ(log.Count("AdsManager: rewarded video finished"), 2);
  EXPECT_EQ(PreferenceKeys::gamecoins.Get(), 40);
}

TEST_F(PlacementTest, AFailedLoadIsLoggedAndTheGameGoesOn) {
  // A fill rate of 0 makes the interstitial load end with "no fill"; the empty first argument
  // keeps the manager's default table.
  Tables({}, {{"interstitial", {{"fillRate", 0}}}});
  AdsManager& ads = InitialisedManager();
  engine::Time::SetTimeScale(1);
  ads.ShowThisPlacementAds(Placements::gameplay);
  RealSeconds(1);
  EXPECT_TRUE(log.Contains("AdsManager: interstitial failed to load: no fill"));
  EXPECT_FALSE(Shown("AdsOverlay/FullScreen"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Engine time is read before and after a second of play, because a game left paused by the
  // failed advert would not advance it.
  const double before = engine::Time::timeAsDouble();
  Seconds(1);
  EXPECT_GT(engine::Time::timeAsDouble(), before);
  EXPECT_EQ(Asked(ads, Placements::gameplay).back(), "Cache(interstitial)");  // asks again next time
}

}  // namespace
