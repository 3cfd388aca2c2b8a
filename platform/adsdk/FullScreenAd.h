#pragma once
// The clock of one full-screen advert on show. An interstitial offers its close button after the
// close delay and closes by itself at the end of its duration. A rewarded video may be skipped
// (without reward) once the close button appears; when it has run its duration it pays once and
// its card stays a short while with the close button before it closes by itself.
#include "platform/adsdk/AdType.h"
#include "platform/adsdk/SimulationSettings.h"

#include <string>

namespace adsdk {

/// One full-screen advert on show.
class FullScreenAd {
 public:
  /// What an Advance brought.
  enum class Step { None, Rewarded, Ended };

  /// An advert of type for placement, timed by its kind's settings (and the reward's linger).
  FullScreenAd(AdType type, std::string placement, const KindSettings& kind, const RewardSettings& reward);

  /// Advances by dt seconds: Rewarded once, when a video reaches its end; Ended when the advert's
  /// time is over and it closes by itself.
  Step Advance(float dt);

  /// The advert's kind.
  AdType type() const { return type_; }
  /// The placement it shows for.
  const std::string& placement() const { return placement_; }
  /// True for a rewarded video.
  bool rewarded() const { return type_ == AdType::RewardedVideo; }
  /// True once the close button is offered.
  bool closable() const { return elapsed_ >= closeDelay_ || finished_; }
  /// True once a rewarded video ran to its end.
  bool finished() const { return finished_; }
  /// Seconds on show.
  float elapsed() const { return elapsed_; }
  /// Share of the duration gone, in [0, 1].
  float progress() const;
  /// Whole seconds until the next thing the card announces (the close button, the reward); 0 when none.
  int secondsToNext() const;

 private:
  AdType type_;
  std::string placement_;
  float closeDelay_;
  float duration_;
  float linger_;
  float elapsed_ = 0.0f;
  bool finished_ = false;
};

}  // namespace adsdk
