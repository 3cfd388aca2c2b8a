#pragma once
// The gameplay city's traffic: its streets as the road network sees them, and the scene's
// "traffic" object with the cars of the scene's entry in the traffic table, none near where the
// level's vehicle starts and none on the stretches the level keeps clear.
#include "content/gameplay/CityLayout.h"
#include "content/gameplay/LevelDefinition.h"
#include "platform/traffic/StreetLayout.h"
#include "platform/traffic/Traffic.h"

#include <span>
#include <string_view>

namespace content {

/// The city's streets: its grid, on the centre lines of the streets the city builder lays.
vehicle::StreetLayout CityStreets(const CityLayout& city);

/// Builds "traffic" for scene on streets, its cars clear of start (where the vehicle starts) and
/// the areas of keepClear closed to them. Build it before the player's vehicles, so that the
/// vehicle controller created last is one of theirs.
vehicle::Traffic* BuildGamePlayTraffic(std::string_view scene, const vehicle::StreetLayout& streets,
                                       const engine::Vector3& start,
                                       std::span<const LevelDefinition::ClearArea> keepClear);

}  // namespace content
