#pragma once
// What a reward pays.

/// Kinds of level reward: coins go to the player's balance; other rewards pay nothing.
enum class RewardTypes { Coins = 0, Other = 1 };
