// The simulated adverts on the overlay canvas: where banners and views go, how a full-screen
// advert pauses the game, offers its close button and closes by itself, how a rewarded video
// pays once, clicks, and the reasons a show is refused.
#include "platform/adsdk/Ads.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/adsdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

using adsdk::AdEventKind;
using adsdk::AdType;
using adsdk::Ads;
using adsdk::ShowStyle;
using engine::GameObject;

// Shows adverts through Ads, then looks up the overlay's objects by path under AdsOverlay to read
// rectangles and captions and to send clicks. An object that is not found gives a null pointer, an
// empty rectangle or "(hidden)", so a missing advert fails a comparison instead of crashing the
// test. Loaded comes before shows that must succeed at once, and Settings before Loaded. Waits use
// RealSeconds because a full-screen advert holds the time scale at 0.
class OverlayTest : public sirens::testing::SdkFixture {
 protected:
  static GameObject* Shown(const std::string& path) { return GameObject::Find("AdsOverlay/" + path); }
  static engine::Rect RectOf(const std::string& path) {
    GameObject* go = Shown(path);
    return go ? go->GetComponent<engine::RectTransform>()->GetCanvasRect() : engine::Rect{};
  }
  static std::string TextOf(const std::string& path) {
    GameObject* go = Shown(path);
    return go ? go->GetComponent<engine::Text>()->text : std::string("(hidden)");
  }
  // Initialises everything and waits until every kind is loaded.
  void Loaded() {
    InitializeAll();
    Ads::Cache(adsdk::kAllAdTypes);
    // One second is longer than the default fill delay, which is about half a second.
    RealSeconds(1);
  }
  void Click(const std::string& path) {
    engine::EventSystem::Click("AdsOverlay/" + path);
    // The frame lets the overlay act on the click before the test looks at it.
    Frames(1);
  }
};

TEST_F(OverlayTest, ABannerAskedForEarlyShowsAtItsEdgeOnceLoaded) {
  InitializeAll();
  // The call returns false because nothing is loaded yet, but the request is remembered: the
  // banner appears later without a second Show.
  EXPECT_FALSE(Ads::Show(ShowStyle::BannerBottom, "banner"));
  EXPECT_EQ(Shown("Banner"), nullptr);
  RealSeconds(1);
  ASSERT_NE(Shown("Banner"), nullptr);
  // Rectangles count from the bottom left of a canvas 1280 by 720. A banner 640 wide is centred at
  // (1280 - 640) / 2 = 320, and y 0 is the bottom edge.
  EXPECT_EQ(RectOf("Banner"), (engine::Rect{320, 0, 640, 64}));
  EXPECT_TRUE(log.Contains("Ads: banner shown at the bottom for placement banner"));
  EXPECT_EQ(TextOf("Banner/Caption"), "banner · placement banner");

  Ads::SetSmartBanners(true);
  EXPECT_TRUE(Ads::Show(ShowStyle::BannerTop, "menu"));
  // A smart banner takes the full width, and its top edge meets the top of the canvas: 720 - 64 =
  // 656.
  EXPECT_EQ(RectOf("Banner"), (engine::Rect{0, 656, 1280, 64}));
  Click("Banner");
  ASSERT_EQ(Events(AdType::Banner, AdEventKind::Clicked).size(), 1u);
  EXPECT_EQ(Events(AdType::Banner, AdEventKind::Clicked)[0].placement, "menu");

  Ads::HideBanner();
  EXPECT_EQ(Shown("Banner"), nullptr);
  // Hiding also ends the remembered request, so time passing must not bring the banner back.
  RealSeconds(2);
  EXPECT_EQ(Shown("Banner"), nullptr);  // hidden stays hidden
}

TEST_F(OverlayTest, ViewsGoWhereTheirScreenPositionSaysAndStayOnTheScreen) {
  struct Case {
    int screenHeight;
    adsdk::ViewPosition at;
    engine::Rect rect;
  };
  Loaded();
  // The position counts down from the top, the rectangle up from the bottom: 720 - 100 - 250 =
  // 370. At 648 the same sum gives -178, so the view is held at 0. The canvas stays 1280 wide on
  // the 1080 pixel screen too, which puts the centred view at (1280 - 300) / 2 = 490.
  for (const Case& c : {Case{720, {100, adsdk::Horizontal::Left}, {0, 370, 300, 250}},
                        Case{720, {648, adsdk::Horizontal::Right}, {980, 0, 300, 250}},
                        Case{1920, {1728, adsdk::Horizontal::Center}, {490, 0, 300, 250}}}) {
    SCOPED_TRACE(c.at.y);
    engine::Screen::SetResolution(c.screenHeight == 720 ? 1280 : 1080, c.screenHeight);
    EXPECT_TRUE(Ads::ShowMrecView(c.at, "mrec"));
    EXPECT_EQ(RectOf("Mrec"), c.rect);
  }
  EXPECT_TRUE(Ads::ShowBannerView({100, adsdk::Horizontal::Smart}, "default"));
  // The screen is still 1080 pixels wide from the last case, but the width is in canvas units.
  EXPECT_EQ(RectOf("BannerView").width, 1280);
  Ads::HideMrecView();
  Ads::HideBannerView();
  EXPECT_EQ(Shown("Mrec"), nullptr);
  EXPECT_EQ(Shown("BannerView"), nullptr);
}

TEST_F(OverlayTest, AnInterstitialPausesTheGameOffersCloseAfterItsDelayAndGivesTheTimeScaleBack) {
  Loaded();
  engine::Time::SetTimeScale(1);
  ASSERT_TRUE(Ads::Show(ShowStyle::Interstitial, "gameplay"));
  EXPECT_TRUE(log.Contains("Ads: interstitial shown for placement gameplay"));
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The close button is absent at first and a countdown stands in its place; it must be there
  // after the 1.1 s wait below.
  EXPECT_EQ(Shown("FullScreen/Card/Close"), nullptr);
  EXPECT_EQ(TextOf("FullScreen/Card/Countdown"), "Close in 1 s");
  const double gameTime = engine::Time::timeAsDouble();

  engine::Time::SetTimeScale(1);  // a scene's first frame, say: overruled while the advert shows
  RealSeconds(1.1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_NEAR(engine::Time::timeAsDouble(), gameTime, 1.0 / 60 + 1e-9);  // set between frames: one frame ran
  ASSERT_NE(Shown("FullScreen/Card/Close"), nullptr);
  Click("FullScreen/Card/Close");
  EXPECT_EQ(Shown("FullScreen"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(log.Contains("Ads: interstitial closed by the player after"));
  EXPECT_EQ(Events(AdType::Interstitial, AdEventKind::Closed).size(), 1u);
}

TEST_F(OverlayTest, AFullScreenAdvertNeverClosedClosesByItselfAndTheFrozenGameStaysFrozen) {
  Loaded();
  // The advert has to give back the scale it found, 0 here, and not simply set 1.
  engine::Time::SetTimeScale(0);  // an outcome panel froze the game before the advert
  ASSERT_TRUE(Ads::Show(ShowStyle::Interstitial, "gameplay"));
  // 3.9 s and then 4.1 s bracket the closing at 4 s. The scale is 0 throughout, so the advert must
  // count real time.
  RealSeconds(3.9);
  EXPECT_NE(Shown("FullScreen"), nullptr);
  RealSeconds(0.2);
  EXPECT_EQ(Shown("FullScreen"), nullptr);
  EXPECT_TRUE(log.Contains("Ads: interstitial closed by itself after 4 s"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(OverlayTest, ARewardedVideoPaysOnceAtItsEndAndNotWhenSkipped) {
  std::vector<double> rewards;
  // The listener holds a reference to the local vector, so it must not be called after this test
  // body ends.
  Ads::onRewardedVideoFinished().AddListener([&](double amount, const std::string& currency) {
    rewards.push_back(amount);
    EXPECT_EQ(currency, "coins");
  });
  Loaded();
  ASSERT_TRUE(Ads::Show(ShowStyle::RewardedVideo, "rewarded"));
  Frames(1);
  EXPECT_EQ(TextOf("FullScreen/Card/Countdown"), "Reward in 4 s");
  RealSeconds(4);
  // The reward is paid when the video reaches its end, while the advert is still on screen, and
  // not when it is closed.
  EXPECT_EQ(rewards, std::vector<double>{10});
  EXPECT_EQ(TextOf("FullScreen/Card/Countdown"), "Reward earned: 10 coins");
  EXPECT_EQ(TextOf("FullScreen/Card/Close/Label"), "Close");
  Click("FullScreen/Card/Close");
  RealSeconds(2);
  // Neither the close nor the time after it pays a second time.
  EXPECT_EQ(rewards.size(), 1u);
  ASSERT_EQ(Events(AdType::RewardedVideo, AdEventKind::Closed).size(), 1u);
  EXPECT_TRUE(Events(AdType::RewardedVideo, AdEventKind::Closed)[0].finished);

  Ads::Cache(AdType::RewardedVideo);
  RealSeconds(1);
  ASSERT_TRUE(Ads::Show(ShowStyle::RewardedVideo, "rewarded"));
  // Past the close delay but well short of the 4 s the reward needs, so closing now counts as
  // skipping.
  RealSeconds(1.1);
  EXPECT_EQ(TextOf("FullScreen/Card/Close/Label"), "Skip (no reward)");
  Click("FullScreen/Card/Close");
  // Longer than the rest of the video, so a skipped one that went on running would have paid by
  // now.
  RealSeconds(5);
  EXPECT_EQ(rewards.size(), 1u);
  // Events are kept in order, so index 1 is the second close; the finished one stays at index 0.
  EXPECT_FALSE(Events(AdType::RewardedVideo, AdEventKind::Closed)[1].finished);
}

TEST_F(OverlayTest, AShowIsRefusedWithItsCauseWhenNothingIsReadyOrThePlacementForbidsIt) {
  Settings({{"placements", {{"off", {{"enabled", false}}}, {"often", {{"minInterval", 10}}}}}});
  InitializeAll();
  // Without this an advert could load by itself, and the first refusal depends on none being
  // there.
  Ads::SetAutoCache(AdType::Interstitial, false);
  EXPECT_FALSE(Ads::Show(ShowStyle::Interstitial, "gameplay"));
  Ads::Cache(AdType::Interstitial);
  RealSeconds(1);
  // CanShow gives the same answer as Show but raises no ShowFailed event, so it adds nothing to
  // the causes compared below.
  EXPECT_FALSE(Ads::CanShow(AdType::Interstitial, "off"));
  EXPECT_FALSE(Ads::Show(ShowStyle::Interstitial, "off"));
  ASSERT_TRUE(Ads::Show(ShowStyle::Interstitial, "often"));
  Ads::Cache(AdType::RewardedVideo);
  // Long enough for the rewarded video to load while the interstitial is still up, so the refusal
  // is due to the screen being taken and not to a missing advert.
  RealSeconds(0.6);
  EXPECT_FALSE(Ads::Show(ShowStyle::RewardedVideo, "rewarded"));
  // The interstitial has now been up for more than its 4 s and has closed by itself.
  RealSeconds(4);
  Ads::Cache(AdType::Interstitial);
  RealSeconds(1);
  // About 5.6 s after the first show a new advert is loaded and the screen is free, which leaves
  // the interval as the cause.
  EXPECT_FALSE(Ads::Show(ShowStyle::Interstitial, "often"));  // 10 s have not passed

  std::vector<std::string> causes;
  // Causes are gathered by kind, not by time: the rewarded video was refused before the last
  // interstitial but comes last in the list.
  for (const auto& e : Events(AdType::Interstitial, AdEventKind::ShowFailed)) causes.push_back(e.cause);
  for (const auto& e : Events(AdType::RewardedVideo, AdEventKind::ShowFailed)) causes.push_back(e.cause);
  const std::vector<std::string> expected = {"no advert is loaded", "the placement does not allow it now",
                                             "the placement does not allow it now",
                                             "another full-screen advert is on screen"};
  EXPECT_EQ(causes, expected);
}

TEST_F(OverlayTest, EveryImpressionReportsItsRevenue) {
  // The revenue is set per kind of advert, while the network and the currency are set once for the
  // whole simulation.
  Settings({{"banner", {{"revenue", 0.25}}}, {"network", "house"}, {"currency", "EUR"}});
  std::vector<adsdk::AdRevenue> reports;
  Ads::onRevenuePaid().AddListener([&](const adsdk::AdRevenue& r) { reports.push_back(r); });
  Loaded();
  Ads::Show(ShowStyle::BannerTop, "banner");
  // No frame runs after Show, so the report has to be raised during the call.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].type, AdType::Banner);
  EXPECT_EQ(reports[0].placement, "banner");
  EXPECT_EQ(reports[0].network, "house");
  EXPECT_DOUBLE_EQ(reports[0].revenue, 0.25);
  EXPECT_EQ(reports[0].currency, "EUR");
}

}  // namespace
