/*
 * Adds up one advert's time on show from the steps fed to Advance and derives everything else from
 * that sum.
 */
#include "platform/adsdk/FullScreenAd.h"

#include <algorithm>
#include <cmath>

namespace adsdk {

FullScreenAd::FullScreenAd(AdType type, std::string placement, const KindSettings& kind, const RewardSettings& reward)
    : type_(type),
      placement_(std::move(placement)),
      closeDelay_(kind.closeDelay),
      duration_(kind.duration),
      linger_(type == AdType::RewardedVideo ? reward.linger : 0.0f) {}

FullScreenAd::Step FullScreenAd::Advance(float dt) {
  elapsed_ += dt;
  // The reward is reported before the end even if one long step passes both. With a 15 s duration
  // and 3 s linger, Rewarded comes at 15 s and Ended at 18 s.
  if (rewarded() && !finished_ && elapsed_ >= duration_) {
    finished_ = true;
    return Step::Rewarded;
  }
  return elapsed_ >= duration_ + linger_ ? Step::Ended : Step::None;
}

float FullScreenAd::progress() const { return std::clamp(elapsed_ / duration_, 0.0f, 1.0f); }

int FullScreenAd::secondsToNext() const {
  const float next = rewarded() ? duration_ : closeDelay_;
  return elapsed_ >= next ? 0 : static_cast<int>(std::ceil(next - elapsed_));
}

}  // namespace adsdk
