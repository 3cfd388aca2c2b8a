#pragma once
// An object a level moves to its own start place.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

/// An object moved to a place at level start.
struct ItemSpawner {
  /// The object moved.
  engine::Ref<engine::GameObject> Item;
  /// The scene object whose position and rotation it takes.
  engine::Ref<engine::Transform> SpawnPoint;
};
