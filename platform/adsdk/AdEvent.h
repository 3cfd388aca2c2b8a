#pragma once
// What the simulated SDK tells a game about its adverts: loaded, failed to load, shown, failed to
// show, clicked, closed; and the revenue each impression earned.
#include "platform/adsdk/AdType.h"

#include <string>

namespace adsdk {

/// Kinds of advert event.
enum class AdEventKind { Loaded, FailedToLoad, Shown, ShowFailed, Clicked, Closed };

/// One advert event.
struct AdEvent {
  /// The advert's kind.
  AdType type = AdType::Interstitial;
  /// What happened.
  AdEventKind kind = AdEventKind::Loaded;
  /// The placement it was shown for (empty for load events).
  std::string placement;
  /// Loaded: the advert is a precache (lower-priced) one.
  bool precache = false;
  /// Closed (rewarded videos): the video ran to its end.
  bool finished = false;
  /// FailedToLoad and ShowFailed: why.
  std::string cause;
};

/// The revenue report of one impression.
struct AdRevenue {
  /// The advert's kind.
  AdType type = AdType::Interstitial;
  /// The placement it was shown for.
  std::string placement;
  /// The demand source that filled it.
  std::string network;
  /// What the impression earned, in currency.
  double revenue = 0;
  /// The revenue's currency code.
  std::string currency;
};

/// The event kind's name in log lines ("loaded", "failed to load", ...).
std::string_view ToText(AdEventKind kind);

}  // namespace adsdk
