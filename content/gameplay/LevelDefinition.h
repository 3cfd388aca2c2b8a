#pragma once
// One level of a mode as the level table describes it: where the vehicle starts, its objectives
// and their finish points, the city objects it moves into place, its own objects, its clock, its
// rewards, the autopilot's route through it, the stretches city traffic keeps out of, and the time
// of day and weather it is played in.
#include "content/gameplay/LevelObjectDefinition.h"
#include "content/gameplay/LevelSky.h"
#include "game/Reward_Data.h"
#include "game/RouteLeg.h"
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

/// A level of the table.
struct LevelDefinition {
  /// A movable city object the level puts somewhere.
  struct Item {
    /// The movable's name (CityLayout::movables).
    std::string item;
    /// Where it stands.
    engine::Vector3 at{0, 0, 0};
    /// Its heading in degrees.
    float heading = 0;
  };
  /// An objective.
  struct Objective {
    /// What the player is asked to do.
    std::string instruction;
    /// The finish point, when the objective has one.
    std::optional<LevelObjectDefinition> finish;
  };

  /// A stretch of the city city traffic keeps out of while the level runs (its course).
  struct ClearArea {
    /// Its middle, on the ground.
    engine::Vector3 at{0, 0, 0};
    /// Metres round it: every lane passing this near is closed, 1–200.
    float radius = 10;
  };

  /// The level's number, 1–60.
  int level = 0;
  /// Its title.
  std::string title;
  /// Where the vehicle starts, on the ground.
  engine::Vector3 spawn{0, 0, 0};
  /// The vehicle's heading at the start, degrees clockwise from north.
  float spawnHeading = 0;
  /// The objectives, in order.
  std::vector<Objective> objectives;
  /// City objects moved into place at the start.
  std::vector<Item> items;
  /// The level's own objects.
  std::vector<LevelObjectDefinition> objects;
  /// The level runs against a clock of minutes:seconds.
  bool timeBased = false;
  /// The clock's minutes.
  int minutes = 0;
  /// The clock's seconds.
  int seconds = 0;
  /// The rewards are paid on a win.
  bool giveReward = false;
  /// The reward tiers.
  std::vector<Reward_Data> rewards;
  /// The autopilot's route.
  std::vector<RouteLeg> route;
  /// Where city traffic may not drive during the level.
  std::vector<ClearArea> keepClear;
  /// Controls the autopilot taps whenever they show (the tutorial's confirm buttons).
  std::vector<std::string> prompts;
  /// The time of day and weather (by default day and clear).
  LevelSky sky;

  /// The clock's allowance in seconds (0 without a clock).
  int allowance() const { return timeBased ? minutes * 60 + seconds : 0; }
  /// Coins paid by one payout of every tier.
  int coins() const;
  /// The level's group name ("stuntmode", "parkingmode", "racemode").
  std::string_view group() const;
};

}  // namespace content
