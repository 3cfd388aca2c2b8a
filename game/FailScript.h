#pragma once
// Water fails the level: on the player's vehicle, it loses the level (reason 0) as soon as the
// vehicle enters a water volume, an object named "WaterCollider(Clone)" (a copy of the water
// template).
#include "platform/engine/MonoBehaviour.h"

/// Loses the level in water.
class FailScript : public engine::MonoBehaviour {
 public:
  /// The name of a water volume.
  static constexpr const char* kWater = "WaterCollider(Clone)";

  /// The vehicle entered a trigger: water loses the level.
  void OnTriggerEnter(engine::Collider* other) override;
};
