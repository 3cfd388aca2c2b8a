#pragma once
// The career's three level groups of twenty: their mode names and, per vehicle family, the
// preference key that counts how far each group is unlocked.
#include "progress/PreferenceKey.h"

#include <string_view>

/// Level groups and their keys.
class LevelGroups {
 public:
  LevelGroups() = delete;

  /// Levels in a group.
  static constexpr int kLevelsPerGroup = 20;
  /// Levels in a career.
  static constexpr int kLevels = 60;

  /// "stuntmode" for levels 1–20, "parkingmode" for 21–40, "racemode" for 41–60; empty otherwise.
  static std::string_view ModeNameOf(int level);
  /// The unlock key of the group named modename for the mode ("Mode" 0 fire truck, any other value
  /// ambulance), or null for a name that is no group's.
  static const PreferenceKey* UnlockKey(std::string_view modename, int mode);
};
