#pragma once
// Every scene of the game, registered with the engine by name and build index.
#include <string>

namespace content {

/// Registers all scenes (once per process; later calls do nothing).
void RegisterScenes();
/// The scene a session starts in when none is named.
std::string StartSceneName();

}  // namespace content
