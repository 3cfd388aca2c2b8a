// Loading adverts: the fill delay, the fill rate drawn from the seed, forced failures, the
// connection, precache adverts, automatic caching with retries, and calls made too early.
#include "platform/adsdk/Ads.h"
#include "tests/platform/adsdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

using adsdk::AdEventKind;
using adsdk::AdType;
using adsdk::Ads;

// Follows an advert from Ads::Cache through its fill delay to IsLoaded and to the events the
// fixture collects. Settings are given before InitializeAll, and time has to pass before a load
// has an outcome. Several tests switch automatic caching off straight after initialising, so that
// retries and refills do not mix with the loads they ask for themselves.
class LoadTest : public sirens::testing::SdkFixture {};

TEST_F(LoadTest, AnAdvertLoadsAfterItsFillDelay) {
  InitializeAll();
  Ads::SetAutoCache(AdType::Interstitial, false);
  Ads::Cache(AdType::Interstitial);
  // The default fill delay lies between the two checks: nothing at 0.4 s, loaded at 0.6 s.
  Seconds(0.4);
  EXPECT_FALSE(Ads::IsLoaded(AdType::Interstitial));
  Seconds(0.2);
  EXPECT_TRUE(Ads::IsLoaded(AdType::Interstitial));
  EXPECT_EQ(Events(AdType::Interstitial, AdEventKind::Loaded).size(), 1u);
}

TEST_F(LoadTest, LoadsFailForcedFailuresNoFillAndNoConnectionWithTheirCause) {
  struct Case {
    nlohmann::json kind;
    bool online;
    const char* cause;
  };
  // failFirst 1 fails the first load, fillRate 0 leaves every load unfilled, and the last case
  // keeps the default settings but has no connection.
  for (const Case& c : {Case{{{"failFirst", 1}}, true, "a simulated network failure"},
                        Case{{{"fillRate", 0}}, true, "no fill"}, Case{{}, false, "no internet connection"}}) {
    SCOPED_TRACE(c.cause);
    TearDown();
    SetUp();
    Settings({{"rewardedVideo", c.kind}});
    Online(c.online);
    InitializeAll();
    // With automatic caching on, a failed load is tried again, which could add a second failure
    // or, after failFirst 1, end in a loaded advert.
    Ads::SetAutoCache(AdType::RewardedVideo, false);
    Ads::Cache(AdType::RewardedVideo);
    Seconds(1);
    EXPECT_FALSE(Ads::IsLoaded(AdType::RewardedVideo));
    const auto failed = Events(AdType::RewardedVideo, AdEventKind::FailedToLoad);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].cause, c.cause);
  }
}

TEST_F(LoadTest, TheSameSeedFillsTheSameLoads) {
  Settings({{"interstitial", {{"fillRate", 0.5}, {"fillSeconds", 0.1}}}});
  auto outcomes = [this] {
    std::string out;
    InitializeAll();
    Ads::SetAutoCache(AdType::Interstitial, false);
    // Sixteen draws at a fill rate of 0.5 make a run of identical outcomes very unlikely, about 2
    // in 65536.
    for (int i = 0; i < 16; ++i) {
      Ads::Cache(AdType::Interstitial);
      Seconds(0.2);
      out += Ads::IsLoaded(AdType::Interstitial) ? 'F' : '-';
      // A filled advert is shown so that the next pass asks for a new one instead of finding this
      // one still held.
      if (Ads::IsLoaded(AdType::Interstitial)) Ads::Show(adsdk::ShowStyle::Interstitial, "test");
      RealSeconds(5);  // the shown advert closes by itself
    }
    return out;
  };
  const std::string first = outcomes();
  // The second run needs a restart and the same settings again, so that its draws begin where
  // those of the first run began.
  Restart();
  Settings({{"interstitial", {{"fillRate", 0.5}, {"fillSeconds", 0.1}}}});
  EXPECT_EQ(outcomes(), first);
  // Two equal strings would prove little if every load had filled or every load had failed, so
  // both outcomes must occur.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(LoadTest, PrecacheAdvertsRaiseTheLoadedEventOnlyWhenAsked) {
  Settings({{"interstitial", {{"precacheRate", 1}}}});
  InitializeAll();
  Ads::SetAutoCache(AdType::Interstitial, false);
  Ads::Cache(AdType::Interstitial);
  Seconds(1);
  EXPECT_TRUE(Ads::IsLoaded(AdType::Interstitial));
  EXPECT_TRUE(Ads::IsPrecache(AdType::Interstitial));
  // A precache advert counts as loaded, yet by default it raises no Loaded event.
  EXPECT_TRUE(Events(AdType::Interstitial, AdEventKind::Loaded).empty());

  Ads::SetTriggerOnLoadedOnPrecache(AdType::Interstitial, true);
  // Caching again while a precache advert is held starts another load, and this one does raise the
  // event.
  Ads::Cache(AdType::Interstitial);
  Seconds(1);
  const auto loaded = Events(AdType::Interstitial, AdEventKind::Loaded);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(loaded[0].precache);
}

TEST_F(LoadTest, AutomaticCachingLoadsAtInitialisationAndRetriesAfterAFailure) {
  Settings({{"banner", {{"failFirst", 1}, {"retrySeconds", 2}}}});
  InitializeAll();
  EXPECT_TRUE(Ads::IsAutoCacheEnabled(AdType::Banner));
  Seconds(0.6);
  EXPECT_EQ(Events(AdType::Banner, AdEventKind::FailedToLoad).size(), 1u);
  // The first load fails at about 0.5 s, the retry starts 2 s later and needs its own fill delay,
  // so the banner is due at about 3 s. The checks fall at 2.8 and 3.2 s.
  Seconds(2.2);
  EXPECT_FALSE(Ads::IsLoaded(AdType::Banner));
  Seconds(0.4);
  EXPECT_TRUE(Ads::IsLoaded(AdType::Banner));
}

TEST_F(LoadTest, CallsBeforeInitialisationAndWithoutAnAppKeyAreRefused) {
  Ads::Cache(AdType::Interstitial);
  EXPECT_FALSE(Ads::Show(adsdk::ShowStyle::BannerBottom, "banner"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Ads: Cache ignored: interstitial adverts were not initialised"));
  Ads::Initialize("", adsdk::kAllAdTypes);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "needs an app key"));
  EXPECT_FALSE(Ads::IsInitialized(AdType::Banner));
  Seconds(1);
  EXPECT_TRUE(events.empty());

  // The refused call above does not block a later one. Only the kinds named in the mask are
  // initialised, so Mrec stays out.
  Ads::Initialize("key", AdType::Interstitial | AdType::Banner);
  EXPECT_TRUE(Ads::IsInitialized(AdType::Banner));
  EXPECT_FALSE(Ads::IsInitialized(AdType::Mrec));
  EXPECT_TRUE(log.Contains("Ads: initialised for interstitial, banner; no consent flags"));
}

TEST_F(LoadTest, EveryCallIsRecordedInOrder) {
  InitializeAll();
  // Drops what InitializeAll recorded, so the list starts with SetUserAge.
  Ads::ClearRequests();
  Ads::SetUserAge(18);
  Ads::SetCustomFilter("newDouble", 123.123456789);
  // Queries are recorded like commands; their results do not matter here.
  Ads::IsLoaded(AdType::RewardedVideo);
  Ads::CanShow(AdType::Interstitial, "gameplay");
  Ads::ShowMrecView({648, adsdk::Horizontal::Right}, "mrec");
  const std::vector<std::string> expected = {"SetUserAge(18)", "SetCustomFilter(newDouble, 123.123456789)",
                                             "IsLoaded(rewarded video)", "CanShow(interstitial, gameplay)",
                                             "ShowMrecView(648, right, mrec)"};
  EXPECT_EQ(Ads::Requests(), expected);
}

}  // namespace
