#pragma once
// A reward tier of a level: its time window (carried, not consulted by the payout) and its payments.
#include "game/Reward_Info.h"

#include <vector>

/// A reward tier.
struct Reward_Data {
  /// Lower end of the tier's time window in seconds (kept with the tier; the payout ignores it).
  int MinTime = 0;
  /// Upper end of the tier's time window in seconds (kept with the tier; the payout ignores it).
  int MaxTime = 0;
  /// The payments of the tier, in order.
  std::vector<Reward_Info> RewardInfo;
};
