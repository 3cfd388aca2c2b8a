// The simulated consent manager: the information request answered, timed out or failing without
// a connection; forms loaded, shown and answered by a click; a form shown only when required.
#include "platform/adsdk/Ads.h"
#include "platform/adsdk/ConsentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/adsdk/SdkFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using adsdk::Consent;
using adsdk::ConsentForm;
using adsdk::ConsentManager;
using adsdk::ConsentStatus;

// Calls the static ConsentManager and stores the outcome of its five events in members, where an
// empty optional or string means that the event has not come. The full path is request,
// information, form load, form shown, click, answer, and a step taken too early is refused. Listen
// has to run before the call whose event a test waits for. Outcomes arrive as real time passes, so
// a RealSeconds wait follows a request or a load.
class ConsentTest : public sirens::testing::SdkFixture {
 protected:
  void Listen() {
    // The callbacks capture this and write its members, so they are valid only as long as this
    // fixture object.
    ConsentManager::onConsentInfoUpdated().AddListener([this](const Consent& c) { info = c; });
    ConsentManager::onConsentInfoUpdateFailed().AddListener([this](const std::string& c) { infoFailure = c; });
    ConsentManager::onConsentFormLoaded().AddListener([this](ConsentForm f) { form = f; });
    ConsentManager::onConsentFormLoadFailed().AddListener([this](const std::string& c) { formFailure = c; });
    ConsentManager::onConsentFormDismissed().AddListener([this](const Consent& c) { answer = c; });
  }
  void Request() { ConsentManager::RequestConsentInfoUpdate("key", false, adsdk::Ads::kName, adsdk::Ads::kVersion); }
  static bool FormOnScreen() { return engine::GameObject::Find("AdsOverlay/ConsentForm") != nullptr; }

  std::optional<Consent> info, answer;
  std::optional<ConsentForm> form;
  std::string infoFailure, formFailure;
};

TEST_F(ConsentTest, TheInformationRequestIsAnsweredTimesOutOrFailsWithoutAConnection) {
  struct Case {
    nlohmann::json consent;
    bool online;
    double before, after;  // seconds with no outcome yet, and by which it came
    const char* failure;   // empty when answered
  };
  // The two waits bracket the outcome. An answer due at 0.5 s is looked for at 0.4 and 0.6 s; a 1
  // s timeout, which beats the answer due at 5 s, at 0.9 and 1.1 s. Offline, the first wait is 0,
  // so the failure must not arrive inside the request call itself.
  for (const Case& c : {Case{{{"answerSeconds", 0.5}}, true, 0.4, 0.2, ""},
                        Case{{{"answerSeconds", 5}, {"timeoutSeconds", 1}}, true, 0.9, 0.2, "no answer within 1 s"},
                        Case{{}, false, 0, 0.05, "no internet connection"}}) {
    SCOPED_TRACE(c.failure);
    // The test framework runs SetUp once per test, so the loop renews the fixture by hand. The
    // members info and infoFailure outlive that and are cleared separately.
    TearDown();
    SetUp();
    info.reset();
    infoFailure.clear();
    Settings({{"consent", c.consent}});
    Online(c.online);
    Listen();
    Request();
    RealSeconds(c.before);
    EXPECT_FALSE(info || !infoFailure.empty());
    RealSeconds(c.after);
    EXPECT_EQ(infoFailure, c.failure);
    // Exactly one of the two outcomes arrives: information when no failure is expected, otherwise
    // a failure text and no information.
    EXPECT_EQ(info.has_value(), std::string(c.failure).empty());
  }
  ASSERT_FALSE(info);
  // A request that failed offline is still recorded. The record holds the age flag, written as
  // False, and the name and version, but not the key.
  EXPECT_NE(std::find(adsdk::Ads::Requests().begin(), adsdk::Ads::Requests().end(),
                      "RequestConsentInfoUpdate(False, local-ads-simulation, 1.0.0)"),
            adsdk::Ads::Requests().end());
}

TEST_F(ConsentTest, ALoadedFormShowsAndTheAnswerComesBackByClick) {
  Listen();
  // Loading a form before the information request is refused through the failure event rather than
  // by a return value.
  ConsentManager::LoadConsentForm();
  RealSeconds(0.1);
  EXPECT_EQ(formFailure, "the consent information has not been updated");

  Request();
  RealSeconds(0.3);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->formRequired());
  ConsentManager::LoadConsentForm();
  RealSeconds(0.3);
  ASSERT_TRUE(form);
  // Loading only hands over the form; nothing is on screen until ShowConsentForm.
  EXPECT_FALSE(FormOnScreen());
  // An id other than that of the loaded form is refused.
  EXPECT_FALSE(ConsentManager::ShowConsentForm(ConsentForm{form->id + 1}));
  EXPECT_TRUE(ConsentManager::ShowConsentForm(*form));
  EXPECT_TRUE(ConsentManager::ShowConsentForm(*form));  // already on screen: nothing more
  Frames(1);
  ASSERT_TRUE(FormOnScreen());
  engine::EventSystem::Click("AdsOverlay/ConsentForm/Card/NonPersonalised");
  Frames(1);
  EXPECT_FALSE(FormOnScreen());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, ConsentStatus::NonPersonalized);
  // The choice reaches the listener and is also kept by the manager for later queries.
  EXPECT_EQ(ConsentManager::consent().status, ConsentStatus::NonPersonalized);
  EXPECT_FALSE(ConsentManager::ShowConsentForm(*form));  // a form is shown once
}

TEST_F(ConsentTest, LoadAndShowShowsTheFormOnlyWhereConsentIsRequired) {
  for (bool regulated : {true, false}) {
    SCOPED_TRACE(regulated);
    TearDown();
    SetUp();
    Settings({{"consent", {{"regulatedRegion", regulated}}}});
    Request();
    RealSeconds(0.3);
    // One call covers both loading and showing, so the wait after it has to outlast the form's
    // load.
    ConsentManager::LoadAndShowConsentFormIfRequired();
    RealSeconds(0.3);
    EXPECT_EQ(FormOnScreen(), regulated);
    EXPECT_EQ(ConsentManager::IsConsentFormShowing(), regulated);
  }
}

TEST_F(ConsentTest, AnUnderAgePlayerIsNeverAskedAndGetsNonPersonalisedAdverts) {
  Listen();
  // The second argument marks the player as under age. With false there and the same default
  // settings, the test above gets formRequired as true.
  ConsentManager::RequestConsentInfoUpdate("key", true, adsdk::Ads::kName, adsdk::Ads::kVersion);
  RealSeconds(0.3);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, ConsentStatus::NonPersonalized);
  EXPECT_FALSE(info->formRequired());
}

}  // namespace
