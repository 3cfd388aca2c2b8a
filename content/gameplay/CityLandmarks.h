#pragma once
// The parts of the city the levels need beyond streets and buildings: the harbour basins, whose
// water (copies of the "WaterCollider" piece) fails a level, and the landmarks of the city table
// (the race circuit's gantry, stands and tyre walls, the harbour's boats).
#include "content/gameplay/CityLayout.h"
#include "platform/engine/Transform.h"

namespace content {

/// The city's harbour and landmarks.
class CityLandmarks {
 public:
  CityLandmarks() = delete;

  /// A harbour basin on the block at block: water inside a quay wall.
  static void Harbour(const CityLayout& city, engine::Transform* block);
  /// The city table's landmarks, under root.
  static void Landmarks(const CityLayout& city, engine::Transform* root);
};

}  // namespace content
