#pragma once
// The boot of a population: the crowd-wide settings when the scene starts, then, on the first
// frame, the citizen factory, the scene's population file, and the start of generation.
#include "platform/engine/MonoBehaviour.h"

#include <filesystem>

namespace crowd {

/// Boots the population of a scene.
class FactoryWorld : public engine::MonoBehaviour {
 public:
  /// A population file to read in place of the scene's (tools); empty reads the scene's.
  std::filesystem::path populationFile;
  /// Adult citizens to make whatever the scene and its file say (tools); −1 leaves them be.
  int citizens = -1;

  /// Keeps the game running in the background, marks the crowd as initialising, adds Global.
  void Awake() override;
  /// Adds the factory, reads the population file into it and starts generation.
  void Start() override;
};

}  // namespace crowd
