#pragma once
// The "traffic" object of a city scene: its cars, built from the scene's entry of the traffic
// table and dressed, driving the scene's streets. Level play deactivates the object on devices
// with little memory, which stops and hides every car.
#include "platform/engine/Math.h"
#include "platform/traffic/StreetLayout.h"
#include "platform/traffic/Traffic.h"

#include <string_view>

namespace content {

/// Builds "traffic" for scene on streets, its cars scattered over the lanes at least clearance
/// metres from start (where the player's vehicle starts). Build it before the player's vehicle, so
/// that the vehicle controller created last is the player's. A scene the table has no entry for
/// gets the object with no cars (logged).
vehicle::Traffic* BuildTrafficObject(std::string_view scene, const vehicle::StreetLayout& streets,
                                     const engine::Vector3& start, float clearance);

}  // namespace content
