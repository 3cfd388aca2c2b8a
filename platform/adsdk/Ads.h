#pragma once
// The advertising SDK as a game sees it: a local simulation with no network. A game initialises
// it with an app key, the kinds it uses and its consent flags, sets targeting and banner options,
// caches adverts and shows them for named placements; events say what became of them. The
// simulated adverts are drawn on the engine's canvas (see AdsOverlay), their behaviour comes from
// the content table data/adsdk.json and the seed, and every call is recorded in order (Requests)
// so the order in which a game asks can be checked.
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdType.h"
#include "platform/adsdk/Consent.h"
#include "platform/adsdk/Targeting.h"
#include "platform/adsdk/ViewPosition.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adsdk {

/// The SDK's calls (all static; state lives for the engine session).
class Ads {
 public:
  Ads() = delete;

  /// The SDK's own name, as a consent request names it.
  static constexpr std::string_view kName = "local-ads-simulation";
  /// The SDK's version.
  static constexpr std::string_view kVersion = "1.0.0";

  /// Enables the kinds of types with the game's app key and consent flags (none: non-personalised
  /// adverts); kinds that cache by themselves start loading. Refused, with an error, without a key.
  static void Initialize(std::string_view appKey, AdTypes types, std::optional<ConsentFlags> consent = std::nullopt);
  /// True once type was initialised.
  static bool IsInitialized(AdType type);
  /// The consent flags of the last initialisation (none before it, or when it had none).
  static std::optional<ConsentFlags> consentFlags();

  /// Keeps adverts out of the screen's unsafe edges.
  static void SetUseSafeArea(bool use);
  /// The player's id for the demand sources.
  static void SetUserId(std::string_view id);
  /// The player's age as a targeting filter.
  static void SetUserAge(int age);
  /// The player's gender as a targeting filter.
  static void SetUserGender(Gender gender);
  /// Sets a piece of extra data sent with requests.
  static void SetExtraData(std::string_view key, std::string_view value);
  /// Removes a piece of extra data.
  static void RemoveExtraData(std::string_view key);
  /// Whether banners span the screen's width (otherwise 640 canvas units).
  static void SetSmartBanners(bool on);
  /// Whether banners animate as they appear.
  static void SetBannerAnimation(bool on);
  /// Whether tablets get the larger banner size.
  static void SetTabletBanners(bool on);
  /// Rotation in degrees of banners at the left and the right edge.
  static void SetBannerRotation(int leftBannerRotation, int rightBannerRotation);
  /// Whether precache adverts of types raise the loaded event as well.
  static void SetTriggerOnLoadedOnPrecache(AdTypes types, bool on);
  /// Stops a demand source from serving types.
  static void DisableNetwork(std::string_view network, AdTypes types = kAllAdTypes);
  /// Whether types cache by themselves (on by default).
  static void SetAutoCache(AdTypes types, bool on);
  /// A custom targeting filter.
  static void SetCustomFilter(std::string_view name, FilterValue value);

  /// True while an advert of type is loaded.
  static bool IsLoaded(AdType type);
  /// True when an advert of type is loaded and placement allows one now.
  static bool CanShow(AdType type, std::string_view placement);
  /// True when the loaded advert of type is a precache one.
  static bool IsPrecache(AdType type);
  /// True when type caches by itself.
  static bool IsAutoCacheEnabled(AdType type);
  /// Starts loading an advert of each kind of types.
  static void Cache(AdTypes types);
  /// Shows an advert for placement; false when none is ready (a banner then shows once it loads).
  static bool Show(ShowStyle style, std::string_view placement);
  /// Hides the banner strip.
  static void HideBanner();
  /// Shows the banner view at a screen position.
  static bool ShowBannerView(ViewPosition at, std::string_view placement);
  /// Hides the banner view.
  static void HideBannerView();
  /// Shows the rectangle at a screen position.
  static bool ShowMrecView(ViewPosition at, std::string_view placement);
  /// Hides the rectangle.
  static void HideMrecView();

  /// Every advert event: loaded, failed to load, shown, failed to show, clicked, closed.
  static engine::Event<const AdEvent&>& onAdEvent();
  /// A rewarded video ran to its end: the reward's amount and what it counts. Once per video.
  static engine::Event<double, const std::string&>& onRewardedVideoFinished();
  /// The revenue report of each impression.
  static engine::Event<const AdRevenue&>& onRevenuePaid();

  /// The calls made this session, oldest first, as "Name(arguments)" (the last 512).
  static const std::vector<std::string>& Requests();
  /// Forgets the recorded calls.
  static void ClearRequests();
};

}  // namespace adsdk
