#pragma once
// The boot of a population: the crowd-wide settings when the scene starts, then, on the first
// frame, the citizen factory and the start of generation.
#include "platform/engine/MonoBehaviour.h"

namespace crowd {

/// Boots the population of a scene.
class FactoryWorld : public engine::MonoBehaviour {
 public:
  /// Keeps the game running in the background, marks the crowd as initialising, adds Global.
  void Awake() override;
  /// Adds the factory and starts generation.
  void Start() override;
};

}  // namespace crowd
