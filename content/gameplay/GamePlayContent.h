#pragma once
// The tables both gameplay scenes are built from: the city (data/city.json), the scenes' settings
// (data/gameplay.json), the level table of each mode (data/levels/fire.json, ambulance.json) and
// the looks of the times of day and weathers (data/skies.json).
// They are read together and accepted only when every one is free of faults.
#include "content/gameplay/CityLayout.h"
#include "content/gameplay/GamePlaySettings.h"
#include "content/gameplay/LevelTable.h"
#include "content/gameplay/SkyTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// The gameplay tables.
struct GamePlayContent {
  /// Levels in each mode's table.
  static constexpr int kLevels = 60;

  /// The city.
  CityLayout city;
  /// The scenes' settings.
  GamePlaySettings settings;
  /// Fire-truck levels.
  LevelTable fire;
  /// Ambulance levels.
  LevelTable ambulance;
  /// The times of day and weathers.
  SkyTable skies;
  /// Every fault found, one line each naming the file, the entry and the field; empty when all is well.
  std::vector<std::string> faults;

  /// The level table of a mode (0 fire truck, else ambulance).
  const LevelTable& Levels(int mode) const { return mode == 0 ? fire : ambulance; }

  /// The tables of the session's content folder, read on first use and kept for the process.
  static const GamePlayContent& Shipped();
  /// Reads the tables under a content folder.
  static GamePlayContent LoadFrom(const std::filesystem::path& contentDir);
};

}  // namespace content
