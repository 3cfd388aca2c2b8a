#pragma once
// Builds the shared city of the gameplay scenes from its layout: the ground the navigation mesh
// is baked on, the streets with their markings, and each block by its use (buildings, park, fire
// station, hospital, plaza, parking lot, tower), with a wall round the city. The city looks the
// same in every run: its variety comes from the block positions, not from random draws.
#include "content/gameplay/CityLayout.h"
#include "platform/engine/GameObject.h"

namespace content {

/// The city builder.
class CityBuilder {
 public:
  CityBuilder() = delete;

  /// Builds the city under a new root object named "Environment" and returns the root.
  static engine::GameObject* Build(const CityLayout& city);
};

}  // namespace content
