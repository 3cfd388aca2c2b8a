/*
 * Turns JSON text into a SkyTable, passing faults to the reader and carrying on with the remaining
 * entries. Read hands each of the two blocks to ReadEach, which looks up the fixed names and calls
 * ReadTime or ReadWeather on the array slot with the same index. Values are written over the
 * struct defaults, so a field left out keeps its default. A table comes back even after faults, so
 * the caller has to ask the reader whether there were any.
 */
#include "content/gameplay/SkyTable.h"

#include "platform/engine/Text.h"

#include <algorithm>
#include <string>

namespace content {

using engine::Str;
using engine::TableReader;
using json = nlohmann::json;

namespace {
constexpr float kMaxHaze = 5000, kMinHaze = 20;

// "sun": [elevation, bearing] in degrees.
void ReadSun(TableReader& reader, const json& t, const std::string& field, SkyTable::Time& time) {
  const json* sun = reader.Member(t, field, "sun", false);
  if (!sun) return;
  const std::string where = TableReader::Join(field, "sun");
  // The size is tested before the elements, so indexing happens only in a list of exactly two.
  if (!sun->is_array() || sun->size() != 2 || !(*sun)[0].is_number() || !(*sun)[1].is_number()) {
    reader.Fail(where, Str("must be [elevation, bearing] in degrees, not ", TableReader::Shown(*sun)));
    return;
  }
  const float elevation = (*sun)[0].get<float>(), bearing = (*sun)[1].get<float>();
  // Both angles are checked before either is stored: [45, 400] fails on the bearing and leaves the
  // elevation unchanged too.
  if (elevation < 1 || elevation > 90) {
    reader.Fail(where, Str("must raise the sun 1 to 90 degrees, not ", elevation));
  } else if (bearing < -360 || bearing > 360) {
    reader.Fail(where, Str("must turn the sun -360 to 360 degrees, not ", bearing));
  } else {
    time.elevation = elevation;
    time.bearing = bearing;
  }
}

void ReadTime(TableReader& reader, const json& t, const std::string& field, SkyTable::Time& time) {
  reader.Known(t, field, {"sun", "sunColour", "intensity", "ambient", "zenith", "horizon", "sunGlow", "lamps"});
  ReadSun(reader, t, field, time);
  reader.Colour(t, field, "sunColour", time.sunColour, false);
  reader.Number(t, field, "intensity", time.intensity, 0, 1, false);
  reader.Colour(t, field, "ambient", time.ambient, false);
  reader.Colour(t, field, "zenith", time.zenith, false);
  reader.Colour(t, field, "horizon", time.horizon, false);
  reader.Number(t, field, "sunGlow", time.sunGlow, 0, 1, false);
  reader.Bool(t, field, "lamps", time.lamps);
}

void ReadWeather(TableReader& reader, const json& w, const std::string& field, SkyTable::Weather& weather) {
  reader.Known(w, field, {"rain", "wetness", "cloud", "haze"});
  reader.Number(w, field, "rain", weather.rain, 0, 1, false);
  reader.Number(w, field, "wetness", weather.wetness, 0, 1, false);
  reader.Number(w, field, "cloud", weather.cloud, 0, 1, false);
  // The allowed range has a gap that Number's two limits cannot express: 0 passes, 10 lies within
  // 0 to 5000 but is a fault here, and 20 passes.
  if (reader.Number(w, field, "haze", weather.haze, 0, kMaxHaze, false) && weather.haze > 0 && weather.haze < kMinHaze)
    reader.Fail(TableReader::Join(field, "haze"), Str("must be 0 or ", kMinHaze, " to ", kMaxHaze, " metres, not ", weather.haze));
}

// Reads one entry per name of the block key into out, by the names' order.
template <typename Entry, size_t N, typename Read>
void ReadEach(TableReader& reader, const json& root, const char* key, const std::array<std::string_view, N>& names,
              std::array<Entry, N>& out, Read&& read) {
  const json* block = reader.Block(root, "", key, true);
  if (!block) return;
  // Slots follow the order of names, not of the file. TimeOf and WeatherOf index by enum value, so
  // the name lists must keep the enums' order.
  for (size_t i = 0; i < N; ++i) {
    const std::string field = TableReader::Join(key, names[i]);
    const json* entry = reader.Block(*block, key, std::string(names[i]).c_str(), true);
    if (entry) read(reader, *entry, field, out[i]);
  }
  // The loop above looks up known names only, so a misspelt extra entry would go unnoticed without
  // this second pass.
  for (const auto& [name, value] : block->items())
    if (std::find(names.begin(), names.end(), name) == names.end())
      reader.Fail(TableReader::Join(key, name), Str("is not one of the ", key, " known"));
}
}  // namespace

SkyTable SkyTable::Read(TableReader& reader, std::string_view text) {
  SkyTable table;
  const auto root = reader.Parse(text);
  if (!root || !reader.Object(*root, "the table")) return table;
  reader.Known(*root, "", {"times", "weathers"});
  ReadEach(reader, *root, "times", LevelSky::kTimes, table.times, ReadTime);
  ReadEach(reader, *root, "weathers", LevelSky::kWeathers, table.weathers, ReadWeather);
  return table;
}

}  // namespace content
