/*
 * Converts between developer values and names through one table, whose order must match the
 * enumeration because a value's number is its index.
 */
#include "menus/Developers.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 7> kNames = {"SirensStudio", "MirelundWorks", "NightShiftGames", "HarbourLights",
                                                    "RedLadder",    "BlueBeacon",    "CityPulse"};
}  // namespace

std::string_view DeveloperName(Developers developer) {
  // A negative value turns into a huge size_t, so the single comparison below rejects both ends.
  const auto index = static_cast<size_t>(developer);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Developers> DeveloperFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Developers>(i);
  return std::nullopt;
}
