#pragma once
// A fresh headless engine with a scene of the benchmark's own loaded, so each benchmark starts
// from the same state.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace sirens::bench {

/// Resets and boots the engine (frame interval in seconds; headless, or drawing for a desktop
/// benchmark that opened a window), registers `name` with builder on first use, and runs the frame
/// that loads it.
inline void StartScene(const std::string& name, const std::function<void()>& builder = [] {},
                       double frameInterval = 1.0 / 60.0, bool headless = true) {
  static std::map<std::string, int> registered;
  if (!registered.count(name)) {
    const int index = 5000 + static_cast<int>(registered.size());
    engine::SceneManager::Register(name, index, builder);
    registered[name] = index;
  }
  engine::Engine& e = engine::Engine::Instance();
  e.Reset();
  engine::EngineConfig config;
  config.frameInterval = frameInterval;
  config.headless = headless;
  config.dataDir = std::filesystem::temp_directory_path() / "sirens-bench";
#ifdef SIRENS_CONTENT_DIR
  config.contentDir = SIRENS_CONTENT_DIR;
#endif
  e.Boot(config);
  engine::SceneManager::LoadScene(name);
  e.Frame(frameInterval);
}

}  // namespace sirens::bench
