#pragma once
// The time of day and the weather a level is played in, by the names the level table and the
// command line use for them. A process-wide choice (the command line's) can stand in for a level's
// own and gives free drive its sky.
#include <array>
#include <optional>
#include <string_view>

namespace content {

/// Times of day.
enum class TimeOfDay { Dawn, Day, Dusk, Night };
/// Weathers.
enum class Weather { Clear, Rain, Fog };

/// A level's time of day and weather.
struct LevelSky {
  /// The names of the times of day, in the enum's order.
  static constexpr std::array<std::string_view, 4> kTimes{"dawn", "day", "dusk", "night"};
  /// The names of the weathers, in the enum's order.
  static constexpr std::array<std::string_view, 3> kWeathers{"clear", "rain", "fog"};

  /// The time of day.
  TimeOfDay time = TimeOfDay::Day;
  /// The weather.
  Weather weather = Weather::Clear;

  /// A time of day the session plays every level and free drive in instead of their own (none: their own).
  static std::optional<TimeOfDay> chosenTime;
  /// A weather the session plays every level and free drive in instead of their own (none: their own).
  static std::optional<Weather> chosenWeather;

  /// This sky with the session's choices put in.
  LevelSky Chosen() const;
  /// The time of day named name, or none.
  static std::optional<TimeOfDay> TimeNamed(std::string_view name);
  /// The weather named name, or none.
  static std::optional<Weather> WeatherNamed(std::string_view name);
};

}  // namespace content
