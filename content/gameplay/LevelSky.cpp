/*
 * Finds times of day and weathers by name, and lays the session's choices over a level's own sky.
 */
#include "content/gameplay/LevelSky.h"

#include <algorithm>

namespace content {

std::optional<TimeOfDay> LevelSky::chosenTime;
std::optional<Weather> LevelSky::chosenWeather;

namespace {
template <typename E, size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  // The position becomes the enum value: "dusk" stands at 2 in kTimes and gives TimeOfDay::Dusk.
  return static_cast<E>(it - names.begin());
}
}  // namespace

// Each half falls back separately.
LevelSky LevelSky::Chosen() const { return {chosenTime.value_or(time), chosenWeather.value_or(weather)}; }

std::optional<TimeOfDay> LevelSky::TimeNamed(std::string_view name) { return Named<TimeOfDay>(kTimes, name); }

std::optional<Weather> LevelSky::WeatherNamed(std::string_view name) { return Named<Weather>(kWeathers, name); }

}  // namespace content
