/*
 * Runs one advert kind's load as a countdown: StartLoad arms it, Advance spends time on it and
 * settles the outcome, and Chance makes the random decisions.
 */
#include "platform/adsdk/AdSlot.h"

#include "platform/engine/Random.h"

namespace adsdk {

bool AdSlot::StartLoad(float delay) {
  if (loading_) return false;
  loading_ = true;
  remaining_ = delay;
  return true;
}

bool AdSlot::Chance(float rate) {
  if (rate >= 1.0f) return true;
  if (rate <= 0.0f) return false;
  return engine::Random::value() < rate;
}

LoadOutcome AdSlot::Advance(float dt, const KindSettings& settings, bool online, std::string& cause) {
  if (!loading_) return LoadOutcome::None;
  remaining_ -= dt;
  if (remaining_ > 1e-6f) return LoadOutcome::None;
  loading_ = false;
  // Offline loads count as attempts too. With failFirst 2, attempts 0 and 1 fail and attempt 2
  // goes on to the fill draw.
  const int attempt = attempts_++;
  if (!online) cause = "no internet connection";
  else if (attempt < settings.failFirst) cause = "a simulated network failure";
  else if (!Chance(settings.fillRate)) cause = "no fill";
  else {
    loaded_ = true;
    precache_ = Chance(settings.precacheRate);
    return LoadOutcome::Filled;
  }
  return LoadOutcome::Failed;
}

}  // namespace adsdk
