#pragma once
// One advert kind's cache in the simulated SDK: whether the kind was initialised, whether it
// caches by itself, and the load under way or the advert loaded. A load ends after the kind's
// fill delay and fills or fails by the kind's settings, the seed and the connection.
#include "platform/adsdk/AdType.h"
#include "platform/adsdk/SimulationSettings.h"

#include <string>

namespace adsdk {

/// How a load ended.
enum class LoadOutcome { None, Filled, Failed };

/// The cache of one advert kind.
class AdSlot {
 public:
  /// The kind initialisation enabled.
  bool initialized = false;
  /// Whether the kind caches by itself (at initialisation, after a show and after a failure).
  bool autoCache = true;
  /// Whether precache adverts raise the loaded event too.
  bool loadedEventOnPrecache = false;

  /// True while an advert is loaded.
  bool loaded() const { return loaded_; }
  /// True when the loaded advert is a precache one.
  bool precache() const { return loaded_ && precache_; }

  /// Starts a load that ends after delay seconds, unless one is under way; true when it started.
  bool StartLoad(float delay);
  /// Advances a load by dt seconds. When it ends: fills (the first failFirst loads of a session
  /// fail, then each load fills with probability fillRate, one draw from engine::Random) unless the
  /// device is offline; returns the outcome, with why in cause when it failed.
  LoadOutcome Advance(float dt, const KindSettings& settings, bool online, std::string& cause);
  /// Uses up the loaded advert.
  void Consume() { loaded_ = false; }

 private:
  // A draw that is certain at 1 and impossible at 0, and draws only in between.
  static bool Chance(float rate);

  float remaining_ = 0.0f;  // seconds until the load under way ends
  int attempts_ = 0;        // loads ended this session, for failFirst
  bool loading_ = false;
  bool loaded_ = false;
  bool precache_ = false;
};

}  // namespace adsdk
