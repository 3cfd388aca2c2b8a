#pragma once
// The ad manager's configuration in the start-up scene: app keys, store and other-games pages,
// the privacy policy, which first interstitials to skip and where the banner goes. Read from the
// content table data/ads.json; what it lacks or gets wrong keeps the defaults, with a warning.
#include "ads/BannerPosition.h"
#include "ads/StorePlatform.h"

#include <string>

class AdsManager;

namespace content {

/// The ad manager's scene configuration.
struct AdsManagerSettings {
  /// The advertising app key of each store's build.
  std::string androidLumoraAppId = "sirens-android", iOSLumoraAppId = "sirens-ios";
  /// The store the build stands in for ("android" or "ios").
  StorePlatform storePlatform = StorePlatform::Android;
  /// Store page addresses without the identifier RateUs appends.
  std::string androidStorePageUrl, iosStorePageUrl;
  /// The application's identifier in the Android store, and its identifier in the iOS store.
  std::string applicationIdentifier, iosRateusAppId;
  /// The maker's other-games page for each store.
  std::string androidMoreGamesUrl, iOSMoreGamesUrl;
  /// The privacy-policy page the consent panel opens.
  std::string privacyPolicyUrl;
  /// Skip the very first interstitial of the main-menu, gameplay and pause placements.
  bool skipFirstMainMenu = true, skipFirstGamePlay = true, skipFirstPause = true;
  /// The banner's edge ("Bottom" or "Top").
  BannerPosition bannerPosition = BannerPosition::Bottom;

  /// The settings in data/ads.json of the content folder.
  static AdsManagerSettings Load();
  /// Sets the manager's configuration fields.
  void ApplyTo(AdsManager& manager) const;
};

}  // namespace content
