#pragma once
// The last resort against leaving the world in a level: every vehicle of the scene gets a
// vehicle::FallGuard that puts it back, at rest, at the spawn point of the level played (in free
// mode, the first level's, where the level controller places it) if it ever drops below the
// ground. A level that moves its respawn point (a respawn marker passed) sets the guard's
// respawnPosition and respawnRotation; the guard is a component of the vehicle's own object.
#include "game/Tarro_GameController.h"

namespace content {

/// Adds a fall guard to each of the controller's Players, respawning at the played level's spawn.
void GuardVehicles(const Tarro_GameController& c);

}  // namespace content
