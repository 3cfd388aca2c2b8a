#pragma once
// One level of a gameplay scene: its own objects, the vehicle's start, the objects it moves, its
// objectives, its clock and its rewards. Level N is element N - 1 of the controller's Levels.
#include "game/ItemSpawner.h"
#include "game/Objectives_Info.h"
#include "game/PlayerSpawn.h"
#include "game/Reward_Data.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <vector>

/// A level's configuration.
struct Level_Data {
  /// Root of the level's own content (kept only while this level is played).
  engine::Ref<engine::GameObject> LevelObject;
  /// Where the vehicle starts.
  PlayerSpawn PrimaryPlayer;
  /// Objects moved to their start place at level start.
  std::vector<ItemSpawner> Items;
  /// The objectives, in order.
  std::vector<Objectives_Info> Objectives;
  /// The level runs against a clock.
  bool isTimeBased = false;
  /// Minutes of the time allowed.
  int Minutes = 0;
  /// Seconds of the time allowed (added to Minutes × 60).
  int Seconds = 0;
  /// Pay the rewards when the level is won.
  bool GiveReward = false;
  /// The reward tiers; every one of them pays.
  std::vector<Reward_Data> RewardLevels;
};
