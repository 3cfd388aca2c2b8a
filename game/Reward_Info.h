#pragma once
// One payment of a reward tier.
#include "game/RewardTypes.h"

/// A reward entry: what it pays and how much.
struct Reward_Info {
  /// Coins are added to the balance; Other pays nothing.
  RewardTypes RewardType = RewardTypes::Coins;
  /// The amount paid.
  int RewardAmount = 0;
};
