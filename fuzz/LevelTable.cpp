// The level table reader (LevelTable::Read, what content/data/levels/<mode>.json goes through), on
// the shipped city: any text gives a table, its faults each naming the file; a table read without a
// fault has what the game indexes by: one level per place in order, at least one objective and one
// route leg each, every leg with points or actions, clock fields within a minute, reward tiers
// whose maximum time is not below their minimum, and every spawn and item inside the city.
// Links: sirens_content
#include "content/gameplay/GamePlayContent.h"
#include "content/gameplay/LevelTable.h"
#include "fuzz/Require.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using sirens::fuzz::Require;

namespace {
// Levels a table must hold: one keeps the inputs small; longer tables are read whole and refused
// for their count only after every entry has been checked.
constexpr int kExpected = 1;
constexpr const char* kFile = "data/levels/test.json";

const content::CityLayout* city = nullptr;

bool Inside(const engine::Vector3& p, float half) {
  return std::isfinite(p.x) && std::isfinite(p.z) && std::fabs(p.x) <= half && std::fabs(p.z) <= half;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsole(false);
  engine::Application::SetPaths(SIRENS_FUZZ_DATA_DIR, SIRENS_CONTENT_DIR);
  static const content::GamePlayContent shipped = content::GamePlayContent::LoadFrom(SIRENS_CONTENT_DIR);
  Require(shipped.faults.empty(), "the shipped content reads");
  city = &shipped.city;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::TableReader reader(kFile);
  const content::LevelTable table = content::LevelTable::Read(reader, text, *city, kExpected);
  for (const std::string& fault : reader.faults()) Require(fault.find(kFile) != std::string::npos, "a fault names the file");
  if (!reader.faults().empty()) return 0;
  Require(table.levels.size() == kExpected, "a table without faults holds the levels expected");
  const float half = city->half();
  for (size_t i = 0; i < table.levels.size(); ++i) {
    const content::LevelDefinition& level = table.levels[i];
    Require(level.level == static_cast<int>(i) + 1, "level N is element N - 1");
    Require(!level.objectives.empty() && !level.route.empty(), "a level has an objective and a route leg");
    for (const RouteLeg& leg : level.route) Require(!leg.points.empty() || !leg.arrive.empty(), "a leg drives or acts");
    Require(level.minutes >= 0 && level.minutes < 60 && level.seconds >= 0 && level.seconds < 60, "the clock is within a minute");
    for (const Reward_Data& tier : level.rewards) Require(tier.MinTime <= tier.MaxTime, "a tier's maximum time is not below its minimum");
    Require(Inside(level.spawn, half), "the spawn lies inside the city");
    for (const auto& item : level.items) Require(Inside(item.at, half), "an item lies inside the city");
  }
  return 0;
}
