#pragma once
// The ad manager: the one component through which menus and level play ask for adverts. One
// instance lives for the whole run, kept across scene loads; a copy in a reloaded start-up scene
// removes itself. It writes the first-run advert settings, runs the consent start-up (the consent
// panel, or the loading panel once consent was dealt with), initialises the advertising SDK with
// the player's answer, and turns each placement into the SDK requests of that placement.
#include "ads/BannerPosition.h"
#include "ads/Placements.h"
#include "ads/StorePlatform.h"
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/Consent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "progress/PreferenceKey.h"

#include <functional>
#include <optional>
#include <string>

/// The hook a finished rewarded video runs (no arguments, no result).
using RewadedDelagte = std::function<void()>;

/// The single ad manager of the run.
class AdsManager : public engine::MonoBehaviour {
 public:
  /// The live manager; callers test it for absence before asking for an advert.
  static inline engine::Ref<AdsManager> instance;

  /// The advertising app key of the Android and of the iOS build.
  std::string androidLumoraAppId, iOSLumoraAppId;
  /// The maker's other-games page for each store.
  std::string androidMoreGamesUrl, iOSMoreGamesUrl;
  /// The game's identifier in the iOS store, for its rating page.
  std::string iosRateusAppId;
  /// The Android store's page address without the application identifier, which RateUs appends.
  std::string androidStorePageUrl;
  /// The iOS store's page address without the store identifier, which RateUs appends.
  std::string iosStorePageUrl;
  /// The running application's own identifier (its Android store page).
  std::string applicationIdentifier;
  /// The store this build stands in for.
  StorePlatform storePlatform = StorePlatform::Android;
  /// Skip the very first interstitial of the main-menu, gameplay and pause placements (copied
  /// once, on the first run, into the preferences).
  bool skipFirstMainMenu = false, skipFirstGamePlay = false, skipFirstPause = false;
  /// The start-up scene's consent screen and loading screen.
  engine::Ref<engine::GameObject> consentPanel, loadingPanel;
  /// The loaded consent form, while one is held (it is shown every frame).
  std::optional<adsdk::ConsentForm> _consentForm;
  /// Run when a rewarded video finishes; scenes may bind it, nothing does by default.
  RewadedDelagte rewardThisToUser;
  /// The SDK has been initialised.
  bool isAdsInitialized = false;
  /// Where the banner placement shows its banner.
  BannerPosition bannerPosition = BannerPosition::Bottom;
  /// The player's consent, from the consent form or the stored answer to the consent panel.
  std::optional<adsdk::Consent> currentConsent;

  /// Becomes the instance and survives scene loads (or removes a second copy); first-run
  /// preferences; then the loading panel and the SDK at once, or the consent panel.
  void Awake() override;
  /// Listens for scene loads.
  void OnEnable() override;
  /// Asks for the consent information and listens to the consent manager and the SDK.
  void Start() override;
  /// Shows the held consent form.
  void Update() override;
  /// Stops listening for scene loads.
  void OnDisable() override;

  /// Asks for the adverts of one placement, in that placement's order of requests.
  void ShowThisPlacementAds(Placements placements);
  /// Shows a loaded, showable, non-precache interstitial for the placement; otherwise caches one
  /// when the SDK does not cache interstitials by itself.
  void ShowInterstitial(Placements placeMentId);
  /// Shows a loaded rewarded video for "default", else caches one.
  void ShowRewardedVideo();
  /// The bottom banner for "default".
  void ShowBannerBottom();
  /// The top banner for "default".
  void ShowBannerTop();
  /// Hides the banner.
  void HideBanner();
  /// A banner view near the bottom of the screen, centred, for "default".
  void ShowBannerView();
  /// Hides the banner view.
  void HideBannerView();
  /// A rectangle near the bottom of the screen, centred, for "default".
  void ShowMrecView();
  /// Hides the rectangle.
  void HideMrecView();
  /// Opens the game's rating page in its store.
  void RateUs();
  /// Opens the maker's other-games page.
  void MoreGames();
  /// Initialises the SDK with the player's consent.
  void Initialize();
  /// Configures and initialises the SDK; isConsent adds the consent flags.
  void InitWithConsent(bool isConsent);
  /// Asks the consent manager for the player's consent information.
  void RequestConsentInfoUpdate();
  /// Loads the main menu, and reloads a held consent form.
  void LoadConsentForm();
  /// Asks the consent manager to load a form.
  void IsLoadedConsentForm();
  /// Asks the consent manager to load a form and show it if the player must answer.
  void LoadAndShowConsentForm();
  /// Shows the held form ("showForm - false" when there is none).
  void ShowFormAsActivity();
  /// Shows the held form ("showForm - false" when there is none).
  void ShowFormAsDialog();
  /// Loads the main menu (build index 1).
  void LoadMainMenu();
  /// The app key of the store this build stands in for.
  std::string GetLumoraPlatormID() const;
  /// When the main menu arrives and the SDK is not initialised: initialises it.
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

  /// Logs an advert event.
  void onAdEvent(const adsdk::AdEvent& event);
  /// Logs a finished rewarded video and runs rewardThisToUser.
  void onRewardedVideoFinished(double amount, const std::string& name);
  /// Logs an impression's revenue.
  void onAdRevenueReceived(const adsdk::AdRevenue& revenue);
  /// The consent form was answered: keeps and stores the answer, marks consent as dealt with,
  /// initialises the SDK with it and loads the main menu.
  void onConsentFormClosed(const adsdk::Consent& consent);
  /// Logs the consent information.
  void onConsentInfoUpdated(const adsdk::Consent& consent);

  /// True when the player's consent allows personalised adverts.
  bool ConsentGiven() const;

 private:
  void FirstRunSetUp() const;
  void RestoreConsent();
  void ShowSkippable(Placements placement, const PreferenceKey& skipKey, const char* skippedText);
  void ListenToConsentManager();
  void ListenToAds();
  void OnConsentFormLoaded(adsdk::ConsentForm form);
  void OnConsentFormDismissed(const adsdk::Consent& consent);
  void OnConsentFormLoadFailed(const std::string& cause);
  void OnConsentInfoUpdateFailed(const std::string& cause);

  int sceneLoadedListener_ = 0;  // 0 while not listening
};
