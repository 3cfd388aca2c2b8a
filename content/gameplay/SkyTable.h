#pragma once
// How each time of day and each weather looks, read from content/data/skies.json: where the sun
// (or the moon) stands and its light, the light from the sky, the sky's colours and whether the
// lamps are lit; and what a weather adds: rain, wet ground, cloud that dims the light and greys the
// sky, and haze that closes in. Every time and weather must have its entry; a field left out keeps
// the clear day's value.
#include "content/gameplay/LevelSky.h"
#include "platform/engine/Color.h"
#include "platform/engine/TableReader.h"

#include <array>
#include <string_view>

namespace content {

/// The looks of the times of day and the weathers.
struct SkyTable {
  /// One time of day.
  struct Time {
    /// The sun's height above the horizon and its bearing, in degrees (elevation 1–90, bearing −360–360).
    float elevation = 50, bearing = 30;
    /// The sun's colour, and its strength 0–1 (which scales the colour).
    engine::Color sunColour = engine::Color::White();
    float intensity = 1;
    /// Light from the sky on every surface.
    engine::Color ambient{0.35f, 0.35f, 0.35f, 1};
    /// The sky overhead and at the horizon.
    engine::Color zenith{0.55f, 0.7f, 0.86f, 1}, horizon{0.74f, 0.82f, 0.91f, 1};
    /// How much of the sun's glow shows in the sky, 0–1.
    float sunGlow = 1;
    /// Street lamps and vehicle lights are lit.
    bool lamps = false;
  };
  /// One weather.
  struct Weather {
    /// Rain falling, 0–1, and how wet the ground is, 0–1.
    float rain = 0, wetness = 0;
    /// Share of the sky greyed by cloud, 0–1: it dims the sun by as much and hides its glow.
    float cloud = 0;
    /// Metres at which the haze is complete, 20–5000; 0 leaves it at the camera's reach.
    float haze = 0;
  };

  /// By TimeOfDay.
  std::array<Time, LevelSky::kTimes.size()> times{};
  /// By content::Weather.
  std::array<Weather, LevelSky::kWeathers.size()> weathers{};

  /// The time of day of sky.
  const Time& TimeOf(const LevelSky& sky) const { return times[static_cast<size_t>(sky.time)]; }
  /// The weather of sky.
  const Weather& WeatherOf(const LevelSky& sky) const { return weathers[static_cast<size_t>(sky.weather)]; }

  /// Reads the table from JSON text; faults go to reader.
  static SkyTable Read(engine::TableReader& reader, std::string_view text);
};

}  // namespace content
