/*
 * Gets the start-up scene past consent: the connection test in Awake leads either to a delayed
 * hand-over to AdsManager or to the question, whose buttons Start connects. A yes travels two
 * ways, through the preferences for later launches and through currentConsent for this one.
 */
#include "ads/GDPR.h"

#include "ads/AdsManager.h"
#include "common/Scenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "progress/PreferenceKeys.h"

namespace {
constexpr float kLoadFormDelay = 3.0f;
}  // namespace

bool GDPR::IsAsking() {
  const GDPR* panel = FindObjectOfType<GDPR>();
  // Also false when a parent object is hidden, so a question that cannot be seen does not count as
  // asking.
  return panel && panel->mainPanel && panel->mainPanel->gameObject()->activeInHierarchy();
}

void GDPR::Awake() {
  if (PreferenceKeys::isConsentdFormOpened.Get() != 1) CheckConnection();
}

void GDPR::Start() {
  engine::Ref<GDPR> self(this);
  auto on = [self](void (GDPR::*answer)()) {
    return [self, answer] {
      if (self) (self.get()->*answer)();
    };
  };
  if (yesButton) yesButton->onClick.AddListener(on(&GDPR::onYesClick));
  if (noButton) noButton->onClick.AddListener(on(&GDPR::onNoClick));
  if (privacyPolicyButton) privacyPolicyButton->onClick.AddListener(on(&GDPR::onPLClick));
}

void GDPR::CheckConnection() {
  const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  if (mainPanel) mainPanel->gameObject()->SetActive(!online);
  if (online) Invoke("Loadform", kLoadFormDelay, &GDPR::Loadform);
}

void GDPR::Loadform() {
  if (AdsManager::instance) AdsManager::instance->LoadConsentForm();
}

void GDPR::onYesClick() {
  PreferenceKeys::result_gdpr.Set(1);
  PreferenceKeys::result_gdpr_sdk.Set(1);
  // The answer is kept: later starts take the loading panel and give the SDK the consent.
  PreferenceKeys::isConsentdFormOpened.Set(1);
  // Set before the menu loads, because AdsManager::OnSceneLoaded initialises the SDK from it; the
  // stored answer is read only in Awake.
  if (AdsManager::instance)
    AdsManager::instance->currentConsent = adsdk::Consent{adsdk::ConsentStatus::Personalized, true};
  engine::SceneManager::LoadScene(static_cast<int>(Scenes::MainMenu));
}

void GDPR::onNoClick() {
  PreferenceKeys::result_gdpr.Set(0);
  // isConsentdFormOpened is left alone, so the next launch checks the connection again.
  PreferenceKeys::result_gdpr_sdk.Set(0);
  engine::Application::Quit();
}

void GDPR::onPLClick() { engine::Application::OpenURL(privacyPolicyUrl); }
