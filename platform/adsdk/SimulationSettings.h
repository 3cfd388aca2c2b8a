#pragma once
// How the simulated SDK behaves: how fast and how often each kind of advert fills, how long a
// shown one stays, what a rewarded video pays, which placements may show, and how the consent
// manager answers. Read from the content table data/adsdk.json; what it lacks keeps the defaults.
#include "platform/adsdk/AdType.h"

#include <map>
#include <string>
#include <string_view>

namespace adsdk {

/// The behaviour of one advert kind.
struct KindSettings {
  /// Seconds from a cache request to its outcome [0, 600].
  float fillSeconds = 1.0f;
  /// Share of loads that fill [0, 1]; each load draws once from the game's random generator.
  float fillRate = 1.0f;
  /// The first loads of a session that fail whatever the rate [0, 1000].
  int failFirst = 0;
  /// Share of fills that are precache (lower-priced) adverts [0, 1].
  float precacheRate = 0.0f;
  /// Seconds before an automatically caching kind tries again after a failed load [0.1, 3600].
  float retrySeconds = 30.0f;
  /// Full-screen kinds: seconds before the close button appears [0, 600].
  float closeDelay = 3.0f;
  /// Full-screen kinds: seconds an interstitial stays, or a rewarded video runs, before it ends by itself [0.1, 3600].
  float duration = 15.0f;
  /// Revenue of one impression, in the settings' currency [0, 100].
  double revenue = 0.0;
};

/// What a rewarded video pays when it runs to its end.
struct RewardSettings {
  /// The amount [0, 1e6].
  double amount = 10;
  /// What the amount counts ("coins").
  std::string currency = "coins";
  /// Seconds the finished video's card stays before it closes by itself [0, 600].
  float linger = 3.0f;
};

/// What a placement allows.
struct PlacementRule {
  /// Whether adverts may show for the placement at all.
  bool enabled = true;
  /// Seconds that must pass between two adverts shown for the placement [0, 86400].
  float minInterval = 0.0f;
};

/// How the consent manager answers.
struct ConsentSettings {
  /// The player is where consent is needed before personalised adverts.
  bool regulatedRegion = true;
  /// Seconds the consent service takes to answer an information request [0, 600].
  float answerSeconds = 0.5f;
  /// Seconds after which an unanswered information request fails [0.1, 600].
  float timeoutSeconds = 10.0f;
  /// Seconds a consent form takes to load [0, 600].
  float formSeconds = 0.5f;
  /// Whether every form load fails.
  bool formFails = false;
};

/// Everything the simulated SDK reads from its table.
struct SimulationSettings {
  /// The behaviour per kind.
  KindSettings interstitial, banner, rewardedVideo, mrec;
  /// The rewarded videos' reward.
  RewardSettings reward;
  /// Rules by placement name; a placement not listed allows everything.
  std::map<std::string, PlacementRule, std::less<>> placements;
  /// The consent manager.
  ConsentSettings consent;
  /// The demand source named in revenue reports.
  std::string network = "simulated";
  /// The currency of revenue reports.
  std::string currency = "USD";

  /// Defaults: full-screen adverts close after 12 s (interstitial) or play 15 s (rewarded video).
  SimulationSettings();
  /// The settings in data/adsdk.json of the content folder (defaults where it is missing or wrong).
  static SimulationSettings Load();
  /// The settings of one kind.
  const KindSettings& For(AdType type) const;
  /// The rule of a placement.
  PlacementRule RuleFor(std::string_view placement) const;
};

}  // namespace adsdk
