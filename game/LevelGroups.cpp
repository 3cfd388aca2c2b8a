/*
 * Maps a level to its group's name, and a group's name with a mode to its unlock key, both from
 * one table.
 */
#include "game/LevelGroups.h"

#include "progress/PreferenceKeys.h"

#include <array>

namespace {
struct Group {
  std::string_view modename;
  const PreferenceKey* fireKey;
  const PreferenceKey* ambulanceKey;
};

// Row order matters: ModeNameOf indexes the rows by level.
constexpr std::array<Group, 3> kGroups{{
    {"stuntmode", &PreferenceKeys::truckf20completed, &PreferenceKeys::Amb_f20completed},
    {"parkingmode", &PreferenceKeys::truckf40completed, &PreferenceKeys::Amb_f40completed},
    {"racemode", &PreferenceKeys::truckf60completed, &PreferenceKeys::Amb_f60completed},
}};
}  // namespace

std::string_view LevelGroups::ModeNameOf(int level) {
  if (level < 1 || level > kLevels) return {};
  // Level 20 gives 19 / 20 = 0 and level 21 gives 1; the range check keeps the index within 0 to
  // 2.
  return kGroups[static_cast<size_t>((level - 1) / kLevelsPerGroup)].modename;
}

const PreferenceKey* LevelGroups::UnlockKey(std::string_view modename, int mode) {
  for (const Group& g : kGroups)
    if (g.modename == modename) return mode == 0 ? g.fireKey : g.ambulanceKey;
  return nullptr;
}
