/*
 * Derives the road grid from the city's plan and puts the scene's traffic on it, away from the
 * vehicle's start and the level's closed areas.
 */
#include "content/gameplay/GamePlayTraffic.h"

#include "content/scenes/TrafficObject.h"

namespace content {

namespace {
// No car starts nearer the vehicle's spawn than this, in metres.
constexpr float kSpawnClearance = 30;
}  // namespace

// Streets repeat every block plus one road width, and bound the blocks on both sides: 4 blocks in
// a row need 5 streets.
vehicle::StreetLayout CityStreets(const CityLayout& city) {
  return vehicle::StreetLayout::Grid(city.Street(0), city.blockSize + city.roadWidth, city.blocks + 1,
                                     city.roadWidth);
}

vehicle::Traffic* BuildGamePlayTraffic(std::string_view scene, const vehicle::StreetLayout& streets,
                                       const engine::Vector3& start,
                                       std::span<const LevelDefinition::ClearArea> keepClear) {
  vehicle::Traffic* traffic = BuildTrafficObject(scene, streets, start, kSpawnClearance);
  for (const LevelDefinition::ClearArea& area : keepClear) traffic->KeepClear(area.at, area.radius);
  return traffic;
}

}  // namespace content
