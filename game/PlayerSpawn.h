#pragma once
// Where a level's vehicle starts.
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

/// A level's start place for the vehicle.
struct PlayerSpawn {
  /// The scene object whose position and rotation the vehicle takes.
  engine::Ref<engine::Transform> SpawnPoint;
};
