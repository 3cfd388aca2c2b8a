/*
 * Turns the game's requests for adverts into SDK calls and carries the player's consent from the
 * preferences or the form into the SDK's initialisation. Awake picks the surviving instance,
 * restores a stored yes and either initialises at once or leaves the consent panel up; in the
 * second case the SDK waits for a closed form or for the main menu scene. Start attaches the
 * listeners through which the SDK and the consent manager report back, and Update presents a held
 * form. currentConsent has to be set before InitWithConsent is called, because the consent flags
 * are passed only there.
 */
#include "ads/AdsManager.h"

#include "common/Scenes.h"
#include "platform/adsdk/Ads.h"
#include "platform/adsdk/ConsentManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "progress/PreferenceKeys.h"

using adsdk::AdType;
using adsdk::Ads;
using adsdk::ConsentManager;
using engine::Str;

namespace {
// The kinds the game shows: interstitials, banners, rewarded videos and rectangles.
constexpr adsdk::AdTypes kAdTypes = AdType::Interstitial | AdType::Banner | AdType::RewardedVideo | AdType::Mrec;
constexpr int kLoadingPanelSeconds = 5;

// A listener that calls method on the manager while it lives.
template <typename... Args>
auto Bound(engine::Ref<AdsManager> self, void (AdsManager::*method)(Args...)) {
  // Args is deduced from the member pointer, so a const& parameter stays a reference. The Ref is
  // tested at each call, so a report that arrives after the manager is gone does nothing.
  return [self, method](Args... args) {
    if (self) (self.get()->*method)(args...);
  };
}

// The views' height: a tenth of the screen above its bottom edge, in pixels from the top.
int ViewHeight() {
  // Integer division rounds the tenth down: a height of 1334 gives 1334 - 133 = 1201.
  const int h = engine::Screen::height();
  return h - h / 10;
}

void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
}  // namespace

// ---- creation and start-up ----

void AdsManager::Awake() {
  // Returning here leaves instance pointing at the first manager; OnEnable, Start and Update
  // compare themselves with it to stay idle on a copy.
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  // Has to precede the read of isConsentdFormOpened below, which a first run sets to 0 here.
  // FirstRunSetUp also writes once, so later launches keep the stored values.
  if (!PreferenceKeys::once.Has()) FirstRunSetUp();
  // Comes before InitWithConsent because ConsentGiven reads what is restored here; in the other
  // order a returning player's yes would not reach the SDK.
  RestoreConsent();
  if (PreferenceKeys::isConsentdFormOpened.Get() == 1) {
    SetShown(loadingPanel, true);
    SetShown(consentPanel, false);
    // The SDK is initialised while the loading panel is up, so OnSceneLoaded finds
    // isAdsInitialized true when the menu arrives and does not repeat it.
    Invoke("LoadMainMenu", kLoadingPanelSeconds, &AdsManager::LoadMainMenu);
    InitWithConsent(ConsentGiven());
  } else {
    SetShown(loadingPanel, false);
    SetShown(consentPanel, true);
  }
}

void AdsManager::FirstRunSetUp() const {
  PreferenceKeys::isConsentdFormOpened.Set(0);
  PreferenceKeys::showAds.Set(1);
  PreferenceKeys::once.Set(1);
  PreferenceKeys::isConsent.Set(0);
  PreferenceKeys::canHitApi.Set(1);
  PreferenceKeys::mainMenu.Set(1);
  PreferenceKeys::gamePlay.Set(1);
  PreferenceKeys::pause.Set(1);
  // ShowSkippable clears the stored copies, not the fields, so each skip is used once across
  // launches. Changing a field later has no effect where the preferences already exist.
  PreferenceKeys::skipFirstMainMenu.Set(skipFirstMainMenu ? 1 : 0);
  PreferenceKeys::skipFirstGamePlay.Set(skipFirstGamePlay ? 1 : 0);
  PreferenceKeys::skipFirstPause.Set(skipFirstPause ? 1 : 0);
  engine::Debug::Log(Str("SkipMain is  > ", PreferenceKeys::skipFirstMainMenu.Get()));
  engine::Debug::Log(Str("SkipGamePlay is  > ", PreferenceKeys::skipFirstGamePlay.Get()));
  engine::Debug::Log(Str("SkipPause is  > ", PreferenceKeys::skipFirstPause.Get()));
}

// A player who said yes on an earlier run keeps their consent: the SDK gets the consent flags.
void AdsManager::RestoreConsent() {
  // Consent already in memory wins over the stored answer. A stored 0 restores nothing, and
  // ConsentGiven treats the empty value as no.
  if (currentConsent || !PreferenceKeys::result_gdpr_sdk.Has() || PreferenceKeys::result_gdpr_sdk.Get() != 1) return;
  currentConsent = adsdk::Consent{adsdk::ConsentStatus::Personalized, true};
}

bool AdsManager::ConsentGiven() const { return currentConsent && currentConsent->personalized(); }

void AdsManager::OnEnable() {
  // A nonzero handle means already listening, so enabling twice still adds one listener.
  if (instance.get() != this || sceneLoadedListener_) return;
  engine::Ref<AdsManager> self(this);
  sceneLoadedListener_ = engine::SceneManager::sceneLoaded.AddListener(Bound(self, &AdsManager::OnSceneLoaded));
}

void AdsManager::OnDisable() {
  if (!sceneLoadedListener_) return;
  engine::SceneManager::sceneLoaded.RemoveListener(sceneLoadedListener_);
  // Without this reset the guard in OnEnable would refuse to listen again.
  sceneLoadedListener_ = 0;
}

void AdsManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  (void)mode;
  // Covers the way to the menu that closes no form: GDPR::onYesClick sets currentConsent and loads
  // the menu, and the flags reach the SDK here. Later visits to the menu find the SDK initialised.
  if (scene.buildIndex == static_cast<int>(Scenes::MainMenu) && !isAdsInitialized) InitWithConsent(ConsentGiven());
}

void AdsManager::Start() {
  if (instance.get() != this) return;  // a copy on its way out
  RequestConsentInfoUpdate();
  ListenToConsentManager();
  ListenToAds();
}

void AdsManager::Update() {
  if (instance.get() == this && _consentForm) ShowFormAsDialog();
}

// ---- the SDK ----

void AdsManager::Initialize() { InitWithConsent(ConsentGiven()); }

void AdsManager::InitWithConsent(bool isConsent) {
  Ads::SetUseSafeArea(true);
  Ads::SetUserId("1");
  Ads::SetUserAge(18);
  Ads::SetUserGender(adsdk::Gender::Male);  // the gender filter's code 1
  Ads::SetExtraData("testKey", "testValue");
  Ads::RemoveExtraData("testKey");
  Ads::SetSmartBanners(false);
  Ads::SetBannerAnimation(false);
  Ads::SetTabletBanners(false);
  Ads::SetBannerRotation(-90, 110);
  Ads::SetTriggerOnLoadedOnPrecache(AdType::Interstitial, true);
  Ads::DisableNetwork("vungle");
  Ads::DisableNetwork("yandex", AdType::Banner);
  // With automatic caching off for these two kinds, the show methods call Cache themselves when
  // nothing is ready.
  Ads::SetAutoCache(AdType::Interstitial, false);
  Ads::SetAutoCache(AdType::RewardedVideo, false);
  Ads::SetCustomFilter("newBoolean", true);
  Ads::SetCustomFilter("newInt", 1234567890);
  Ads::SetCustomFilter("newDouble", 123.123456789);
  Ads::SetCustomFilter("newString", std::string("newStringFromSDK"));
  // Stays empty without consent: the SDK then gets no flags at all, not flags set to false.
  std::optional<adsdk::ConsentFlags> flags;
  if (isConsent) flags = adsdk::ConsentFlags{true, true};
  Ads::Initialize(GetLumoraPlatormID(), kAdTypes, flags);
  // This method does not test the flag itself, so an answer given after an earlier initialisation
  // is still handed to the SDK.
  isAdsInitialized = true;
}

std::string AdsManager::GetLumoraPlatormID() const {
  // A value other than Android gets the iOS key, while RateUs and MoreGames fall back to Android;
  // a new store needs a look at all three.
  return storePlatform == StorePlatform::Android ? androidLumoraAppId : iOSLumoraAppId;
}

// ---- placements ----

void AdsManager::ShowThisPlacementAds(Placements placements) {
  // Stops every placement before a skip is used up. The direct methods below, such as
  // ShowBannerTop, do not read this switch.
  if (PreferenceKeys::showAds.Get() != 1) return;
  switch (placements) {
    case Placements::mainmenu:
      return ShowSkippable(placements, PreferenceKeys::skipFirstMainMenu, "** MainMenu First Ad Skiped **");
    case Placements::gameplay:
      return ShowSkippable(placements, PreferenceKeys::skipFirstGamePlay, "** Game Play First Ad Skiped **");
    case Placements::onpause:
      return ShowSkippable(placements, PreferenceKeys::skipFirstPause, "** Pause First Ad Skiped **");
    case Placements::banner:
      if (bannerPosition == BannerPosition::Top) Ads::Show(adsdk::ShowStyle::BannerTop, PlacementName(placements));
      else if (bannerPosition == BannerPosition::Bottom)
        Ads::Show(adsdk::ShowStyle::BannerBottom, PlacementName(placements));
      return;
    case Placements::rewarded:
      // When nothing is ready this only starts a load; the video is shown by a later request, not
      // when the load ends.
      if (Ads::IsLoaded(AdType::RewardedVideo) && Ads::CanShow(AdType::RewardedVideo, PlacementName(placements)))
        Ads::Show(adsdk::ShowStyle::RewardedVideo, PlacementName(placements));
      else Ads::Cache(AdType::RewardedVideo);
      return;
    case Placements::mrec:
      // Right-aligned, unlike ShowMrecView, which centres the rectangle.
      Ads::ShowMrecView({ViewHeight(), adsdk::Horizontal::Right}, PlacementName(placements));
      return;
    case Placements::_default:
      return;
  }
}

void AdsManager::ShowSkippable(Placements placement, const PreferenceKey& skipKey, const char* skippedText) {
  // With the key at 1, the first call logs, stores 0 and shows nothing. The second goes to
  // ShowInterstitial, which caches if none is loaded, and a later call can then show it.
  if (skipKey.Get() == 0) return ShowInterstitial(placement);
  engine::Debug::Log(skippedText);
  skipKey.Set(0);
}

void AdsManager::ShowInterstitial(Placements placeMentId) {
  const std::string_view name = PlacementName(placeMentId);
  // A loaded precache interstitial is passed over and handled as if none were ready.
  if (Ads::IsLoaded(AdType::Interstitial) && Ads::CanShow(AdType::Interstitial, name) &&
      !Ads::IsPrecache(AdType::Interstitial)) {
    Ads::Show(adsdk::ShowStyle::Interstitial, name);
    return;
  }
  // The test avoids asking for a load that the SDK already makes by itself.
  if (!Ads::IsAutoCacheEnabled(AdType::Interstitial)) Ads::Cache(AdType::Interstitial);
}

void AdsManager::ShowRewardedVideo() {
  if (Ads::IsLoaded(AdType::RewardedVideo) && Ads::CanShow(AdType::RewardedVideo, "default"))
    Ads::Show(adsdk::ShowStyle::RewardedVideo, "default");
  else Ads::Cache(AdType::RewardedVideo);
}

void AdsManager::ShowBannerBottom() { Ads::Show(adsdk::ShowStyle::BannerBottom, "default"); }
void AdsManager::ShowBannerTop() { Ads::Show(adsdk::ShowStyle::BannerTop, "default"); }
void AdsManager::HideBanner() { Ads::HideBanner(); }
void AdsManager::ShowBannerView() { Ads::ShowBannerView({ViewHeight(), adsdk::Horizontal::Center}, "default"); }
void AdsManager::HideBannerView() { Ads::HideBannerView(); }
void AdsManager::ShowMrecView() { Ads::ShowMrecView({ViewHeight(), adsdk::Horizontal::Center}, "default"); }
void AdsManager::HideMrecView() { Ads::HideMrecView(); }

// ---- store pages ----

void AdsManager::RateUs() {
  engine::Application::OpenURL(storePlatform == StorePlatform::iOS ? Str(iosStorePageUrl, iosRateusAppId)
                                                                   : Str(androidStorePageUrl, applicationIdentifier));
}

void AdsManager::MoreGames() {
  engine::Application::OpenURL(storePlatform == StorePlatform::iOS ? iOSMoreGamesUrl : androidMoreGamesUrl);
}

// ---- consent ----

void AdsManager::RequestConsentInfoUpdate() {
  ConsentManager::RequestConsentInfoUpdate(GetLumoraPlatormID(), false, Ads::kName, Ads::kVersion);
}

void AdsManager::ListenToConsentManager() {
  engine::Ref<AdsManager> self(this);
  ConsentManager::onConsentFormDismissed().AddListener(Bound(self, &AdsManager::OnConsentFormDismissed));
  ConsentManager::onConsentFormLoaded().AddListener(Bound(self, &AdsManager::OnConsentFormLoaded));
  ConsentManager::onConsentFormLoadFailed().AddListener(Bound(self, &AdsManager::OnConsentFormLoadFailed));
  ConsentManager::onConsentInfoUpdateFailed().AddListener(Bound(self, &AdsManager::OnConsentInfoUpdateFailed));
  ConsentManager::onConsentInfoUpdated().AddListener(Bound(self, &AdsManager::onConsentInfoUpdated));
}

void AdsManager::ListenToAds() {
  // Meant to run once, from Start: a second call would register the handlers again, and one
  // finished video would run the reward hook twice.
  engine::Ref<AdsManager> self(this);
  Ads::onAdEvent().AddListener(Bound(self, &AdsManager::onAdEvent));
  Ads::onRewardedVideoFinished().AddListener(Bound(self, &AdsManager::onRewardedVideoFinished));
  Ads::onRevenuePaid().AddListener(Bound(self, &AdsManager::onAdRevenueReceived));
}

// Holding the form is enough to show it, as Update looks for it each frame.
void AdsManager::OnConsentFormLoaded(adsdk::ConsentForm form) { _consentForm = form; }

void AdsManager::OnConsentFormDismissed(const adsdk::Consent& consent) {
  // Emptied first, so that Update stops showing the form that was just answered.
  _consentForm.reset();
  onConsentFormClosed(consent);
}

void AdsManager::OnConsentFormLoadFailed(const std::string& cause) {
  engine::Debug::Log(Str("AdsManager: the consent form failed to load: ", cause));
}

void AdsManager::OnConsentInfoUpdateFailed(const std::string& cause) {
  engine::Debug::Log(Str("AdsManager: the consent information was not updated: ", cause));
}

void AdsManager::LoadConsentForm() {
  // Does not depend on a held form, so GDPR::Loadform reaches the menu even when none has arrived.
  LoadMainMenu();
  if (_consentForm) ConsentManager::LoadConsentForm();
}

void AdsManager::IsLoadedConsentForm() { ConsentManager::LoadConsentForm(); }
void AdsManager::LoadAndShowConsentForm() { ConsentManager::LoadAndShowConsentFormIfRequired(); }

void AdsManager::ShowFormAsActivity() { ShowFormAsDialog(); }

void AdsManager::ShowFormAsDialog() {
  if (_consentForm) ConsentManager::ShowConsentForm(*_consentForm);
  else engine::Debug::Log("showForm - false");
}

void AdsManager::LoadMainMenu() { engine::SceneManager::LoadScene(static_cast<int>(Scenes::MainMenu)); }

// ---- what the SDK reports ----

void AdsManager::onAdEvent(const adsdk::AdEvent& event) {
  // An empty placement or cause drops its label too, so no bare " for placement " or ": " is
  // logged.
  engine::Debug::Log(Str("AdsManager: ", adsdk::ToText(event.type), " ", adsdk::ToText(event.kind),
                         event.placement.empty() ? "" : " for placement ", event.placement,
                         event.cause.empty() ? "" : ": ", event.cause));
}

void AdsManager::onRewardedVideoFinished(double amount, const std::string& name) {
  engine::Debug::Log(Str("AdsManager: rewarded video finished: ", amount, " ", name));
  // Calling an empty std::function throws, so this test is what lets scenes leave the hook
  // unbound. The amount and name are logged but not passed on.
  if (rewardThisToUser) rewardThisToUser();
}

void AdsManager::onAdRevenueReceived(const adsdk::AdRevenue& revenue) {
  engine::Debug::Log(Str("AdsManager: revenue ", revenue.revenue, " ", revenue.currency, " from ", revenue.network,
                         " for a ", adsdk::ToText(revenue.type), " (", revenue.placement, ")"));
}

void AdsManager::onConsentFormClosed(const adsdk::Consent& consent) {
  // Has to come before Initialize, which reads it through ConsentGiven. A refusal stores 0 as the
  // answer but still 1 in isConsentdFormOpened, so the next launch takes the loading panel and
  // initialises without flags.
  currentConsent = consent;
  PreferenceKeys::result_gdpr_sdk.Set(consent.personalized() ? 1 : 0);
  PreferenceKeys::isConsentdFormOpened.Set(1);
  Initialize();
  LoadMainMenu();
}

void AdsManager::onConsentInfoUpdated(const adsdk::Consent& consent) {
  // Only logged: currentConsent changes through the form or the panel, not through this report.
  engine::Debug::Log(Str("AdsManager: consent information updated: ", adsdk::ToText(consent.status),
                         consent.regulatedRegion ? ", regulated region" : ""));
}
