// The consent start-up of a first and a later run: with internet the main menu follows the
// consent panel; without it the player answers yes (the answer is kept, not asked again, and
// reaches the SDK as consent flags) or no (the game quits). The consent manager's form, when a
// game shows it, hands its answer to the SDK the same way. Consent failures are logged.
#include "ads/AdsManager.h"
#include "platform/adsdk/Ads.h"
#include "platform/engine/Application.h"
#include "platform/ui/EventSystem.h"
#include "progress/PreferenceKeys.h"
#include "tests/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace {

using adsdk::Ads;

class ConsentFlowTest : public sirens::testing::AdsFixture {
 protected:
  static constexpr const char* kQuestion = "AdsCanvas/ConsentPanel/MainPanel";
  static void Answer(const char* button) {
    engine::EventSystem::Click(std::string(kQuestion) + "/" + button);
  }
  static bool Personalised() {
    const auto flags = Ads::consentFlags();
    return flags && flags->personalized && flags->regulatedRegionOptIn;
  }
};

TEST_F(ConsentFlowTest, WithInternetTheMainMenuFollowsThePanelAndTheSdkStartsThereWithoutConsentFlags) {
  StartUp();
  EXPECT_TRUE(Shown("AdsCanvas/ConsentPanel"));
  EXPECT_FALSE(Shown(kQuestion));
  EXPECT_FALSE(Shown("AdsCanvas/LoadingPanel"));
  Seconds(2.9);
  EXPECT_EQ(ActiveScene(), "AdsStartUp");
  EXPECT_FALSE(AdsManager::instance->isAdsInitialized);
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(AdsManager::instance->isAdsInitialized);
  EXPECT_TRUE(Ads::IsInitialized(adsdk::AdType::RewardedVideo));
  EXPECT_FALSE(Ads::consentFlags());
  EXPECT_EQ(PreferenceKeys::isConsentdFormOpened.Get(), 0);
  EXPECT_TRUE(log.Contains("AdsManager: consent information updated: unknown, regulated region"));

  NewRun();  // the same path again: nothing was asked, nothing is kept
  StartUp();
  EXPECT_TRUE(Shown("AdsCanvas/ConsentPanel"));
}

TEST_F(ConsentFlowTest, OfflineYesIsKeptNotAskedAgainAndGivesTheSdkTheConsent) {
  Online(false);
  StartUp();
  ASSERT_TRUE(Shown(kQuestion));
  Seconds(6);
  EXPECT_EQ(ActiveScene(), "AdsStartUp");  // the question waits for its answer
  Answer("Yes");
  Frames(2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(PreferenceKeys::result_gdpr.Get(), 1);
  EXPECT_EQ(PreferenceKeys::result_gdpr_sdk.Get(), 1);
  EXPECT_TRUE(Personalised());

  NewRun();
  Online(false);
  StartUp();
  EXPECT_FALSE(Shown("AdsCanvas/ConsentPanel"));
  EXPECT_TRUE(Shown("AdsCanvas/LoadingPanel"));
  EXPECT_TRUE(AdsManager::instance->isAdsInitialized);
  EXPECT_TRUE(Personalised());
  Seconds(4.9);
  EXPECT_EQ(ActiveScene(), "AdsStartUp");
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(ConsentFlowTest, OfflineNoStoresTheRefusalQuitsAndAsksAgainNextRun) {
  Online(false);
  StartUp();
  Answer("No");
  Frames(1);
  EXPECT_TRUE(engine::Application::isQuitRequested());
  EXPECT_EQ(PreferenceKeys::result_gdpr.Get(), 0);
  EXPECT_EQ(PreferenceKeys::result_gdpr_sdk.Get(), 0);
  EXPECT_FALSE(Ads::consentFlags());

  NewRun();
  Online(false);
  StartUp();
  EXPECT_TRUE(Shown(kQuestion));
}

TEST_F(ConsentFlowTest, ThePrivacyPolicyButtonOpensThePolicy) {
  Online(false);
  StartUp();
  Answer("PrivacyPolicy");
  Frames(1);
  EXPECT_TRUE(log.Contains("OpenURL: https://sirens.example/privacy"));
}

TEST_F(ConsentFlowTest, AnsweringTheConsentFormInitialisesTheSdkWithThatAnswerAndKeepsIt) {
  for (const char* choice : {"Personalised", "NonPersonalised"}) {
    SCOPED_TRACE(choice);
    TearDown();
    SetUp();
    const bool yes = std::string(choice) == "Personalised";
    AdsManager& ads = InitialisedManager();
    RealSeconds(0.3);  // the consent information arrives
    ads.LoadAndShowConsentForm();
    RealSeconds(0.3);
    ASSERT_TRUE(ads._consentForm);
    ASSERT_TRUE(Shown("AdsOverlay/ConsentForm"));
    engine::EventSystem::Click(std::string("AdsOverlay/ConsentForm/Card/") + choice);
    Frames(2);
    EXPECT_FALSE(ads._consentForm);
    EXPECT_FALSE(Shown("AdsOverlay/ConsentForm"));
    EXPECT_EQ(PreferenceKeys::isConsentdFormOpened.Get(), 1);
    EXPECT_EQ(PreferenceKeys::result_gdpr_sdk.Get(), yes ? 1 : 0);
    EXPECT_EQ(Personalised(), yes);
    EXPECT_EQ(ActiveScene(), "MainMenu");

    NewRun();  // the answer holds in the next run, which takes the loading panel
    StartUp();
    EXPECT_TRUE(Shown("AdsCanvas/LoadingPanel"));
    EXPECT_EQ(Personalised(), yes);
  }
}

TEST_F(ConsentFlowTest, ConsentFailuresAreLoggedWithTheirCauseAndTheStartUpGoesOn) {
  Tables({}, {{"consent", {{"answerSeconds", 5}, {"timeoutSeconds", 1}}}});
  StartUp();
  Seconds(3.1);
  EXPECT_TRUE(log.Contains("AdsManager: the consent information was not updated: no answer within 1 s"));
  EXPECT_EQ(ActiveScene(), "MainMenu");

  NewRun();
  Online(false);
  StartUp();
  Frames(2);
  EXPECT_TRUE(log.Contains("AdsManager: the consent information was not updated: no internet connection"));
  AdsManager::instance->ShowFormAsDialog();
  EXPECT_TRUE(log.Contains("showForm - false"));
  AdsManager::instance->IsLoadedConsentForm();
  Frames(1);
  EXPECT_TRUE(log.Contains("AdsManager: the consent form failed to load: "));
}

}  // namespace
