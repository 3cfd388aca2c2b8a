/*
 * Reads the city table and answers where its streets and blocks lie. Read takes the grid's sizes
 * first, because the plan is checked against blocks and the object lists against half(), which is
 * derived from those sizes. Faults go to reader while reading carries on, so one pass can report
 * several and the returned layout may be partly filled. The position queries compute from the
 * sizes on every call and store nothing.
 */
#include "content/gameplay/CityLayout.h"

#include "content/gameplay/LevelObjects.h"
#include "platform/engine/Text.h"

namespace content {

using engine::Str;
using engine::TableReader;

namespace {
// Must hold the same letters as Use: UseOf casts plan letters straight to the enum.
constexpr std::string_view kUses = "BPFHCLTW";
// Landmarks may stand this far past the city's edge, out on the outskirts (the stands of the circuit).
constexpr float kLandmarkReach = 50;
}

// With the defaults half() is 167, so street 0 lies at -160 and street 5 at 160, 64 m apart.
float CityLayout::Street(int i) const {
  return -half() + roadWidth * 0.5f + static_cast<float>(i) * (blockSize + roadWidth);
}

// Blocks outside the plan, or in a row that Read left out, count as Buildings.
CityLayout::Use CityLayout::UseOf(int col, int row) const {
  if (row < 0 || row >= static_cast<int>(plan.size()) || col < 0 || col >= static_cast<int>(plan[row].size()))
    return Use::Buildings;
  return static_cast<Use>(plan[static_cast<size_t>(row)][static_cast<size_t>(col)]);
}

// Rows count from the north but streets from the south, hence blocks - row. With the defaults,
// block (0, 0) is centred at x -128, z 128.
engine::Vector3 CityLayout::BlockCentre(int col, int row) const {
  const float pitch = blockSize + roadWidth;
  return {Street(col) + pitch * 0.5f, 0, Street(blocks - row) - pitch * 0.5f};
}

// The pointer leads into movables, so it lasts only while that vector is neither changed nor
// destroyed.
const LevelObjectDefinition* CityLayout::Movable(std::string_view name) const {
  for (const LevelObjectDefinition& m : movables)
    if (m.name == name) return &m;
  return nullptr;
}

CityLayout CityLayout::Read(TableReader& reader, std::string_view text) {
  CityLayout city;
  const auto root = reader.Parse(text);
  if (!root || !reader.Object(*root, "the table")) return city;
  reader.Known(*root, "", {"blocks", "blockSize", "roadWidth", "pavement", "buildingHeight", "plan", "movables", "landmarks"});
  reader.Int(*root, "", "blocks", city.blocks, 1, 12, true);
  reader.Number(*root, "", "blockSize", city.blockSize, 20, 200, true);
  reader.Number(*root, "", "roadWidth", city.roadWidth, 8, 40, true);
  reader.Number(*root, "", "pavement", city.pavement, 1, 10, false);
  if (const auto* heights = reader.Member(*root, "", "buildingHeight", false)) {
    // The type tests come first, so get<float> runs only on numbers.
    const bool good = heights->is_array() && heights->size() == 2 && (*heights)[0].is_number() &&
                      (*heights)[1].is_number() && (*heights)[0].get<float>() >= 3 &&
                      (*heights)[0].get<float>() <= (*heights)[1].get<float>() && (*heights)[1].get<float>() <= 300;
    if (good) {
      city.minBuildingHeight = (*heights)[0].get<float>();
      city.maxBuildingHeight = (*heights)[1].get<float>();
    } else {
      reader.Fail("buildingHeight", Str("must be [lowest, highest] in metres, 3 ≤ lowest ≤ highest ≤ 300, not ",
                                        TableReader::Shown(*heights)));
    }
  }
  // Equality counts too: a pavement of 10 on a block of 20 leaves an inner side of 0.
  if (city.pavement * 2 >= city.blockSize) reader.Fail("pavement", "leaves no room on the blocks");

  if (const auto* plan = reader.Member(*root, "", "plan", true); plan && reader.Array(*plan, "plan")) {
    if (static_cast<int>(plan->size()) != city.blocks)
      reader.Fail("plan", Str("must have one row per block row (", city.blocks, "), not ", plan->size()));
    for (size_t r = 0; r < plan->size(); ++r) {
      const auto& row = (*plan)[r];
      const std::string field = TableReader::Index("plan", r);
      const bool good = row.is_string() && static_cast<int>(row.get_ref<const std::string&>().size()) == city.blocks &&
                        row.get_ref<const std::string&>().find_first_not_of(kUses) == std::string::npos;
      if (!good) {
        reader.Fail(field, Str("must be ", city.blocks, " letters among ", kUses, " (B buildings, P park, F fire ",
                               "station, H hospital, C plaza, L parking lot, T tower, W harbour), not ", TableReader::Shown(row)));
        // A bad row is not stored, so the rows after it move up one index.
        continue;
      }
      city.plan.push_back(row.get<std::string>());
    }
  }

  if (const auto* movables = reader.Member(*root, "", "movables", false)) {
    LevelObjects::ReadList(reader, *movables, "movables", city.half(), city.movables);
    // Unnamed movables are skipped here, since the next loop reports them.
    for (size_t i = 0; i < city.movables.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (!city.movables[i].name.empty() && city.movables[i].name == city.movables[j].name)
          reader.Fail(TableReader::Index("movables", i), Str("has the name \"", city.movables[i].name,
                                                             "\" of an earlier movable; each needs its own"));
    for (size_t i = 0; i < city.movables.size(); ++i)
      if (city.movables[i].name.empty())
        reader.Fail(TableReader::Join(TableReader::Index("movables", i), "name"), "is missing (levels move it by name)");
  }
  if (const auto* landmarks = reader.Member(*root, "", "landmarks", false))
    LevelObjects::ReadList(reader, *landmarks, "landmarks", city.half() + kLandmarkReach, city.landmarks);
  return city;
}

}  // namespace content
