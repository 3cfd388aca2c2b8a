#pragma once
// The frame loop. Each frame: scene load, time, Starts, fixed steps with physics, input and UI,
// Update, invokes and routines, navigation, animation, LateUpdate, drawing, end-of-frame
// routines, deferred destroys, and the preference flush.
#include "platform/engine/EngineSystem.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How a session runs.
struct EngineConfig {
  /// No window; a simulated clock advancing by frameInterval each frame.
  bool headless = true;
  /// Seconds per frame of the simulated clock.
  double frameInterval = 1.0 / 60.0;
  /// Seed of the process-wide random generator.
  uint32_t seed = 1;
  /// Where the save file and preferences live.
  std::filesystem::path dataDir;
  /// Where the shipped content lives.
  std::filesystem::path contentDir;
  /// Threads the platform layers' parallel passes use, the main thread included (0: one per
  /// processor core). Results do not depend on it.
  int threads = 0;
};

/// The engine: owner of the frame loop and its systems.
class Engine {
 public:
  /// The process-wide engine.
  static Engine& Instance();

  /// Starts a session: clocks reset, random seeded, folders set, stale temporary files of
  /// interrupted saves removed from the data folder, preferences opened.
  void Boot(const EngineConfig& config);
  /// Runs one frame; realDelta is the real seconds since the last frame (ignored when headless).
  void Frame(double realDelta = 0);
  /// Runs frames until Quit, or until maxFrames frames or maxSeconds of game time (0: no limit).
  uint64_t Run(uint64_t maxFrames, double maxSeconds);
  /// Ends a session: OnApplicationQuit, preferences written.
  void Shutdown();
  /// Destroys every object and forgets all state, systems included (for tests).
  void Reset();

  /// Adds a frame participant (safe during a frame step); the engine owns it.
  EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system);
  /// The participant of type T, or null.
  template <typename T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  /// The participant of type T, added on first use.
  template <typename T>
  T* EnsureSystem() {
    if (T* t = GetSystem<T>()) return t;
    return static_cast<T*>(AddSystem(std::make_unique<T>()));
  }

  /// The configuration of the running session.
  const EngineConfig& config() const { return config_; }
  /// Tells the systems a scene is about to go.
  void NotifySceneUnloading();
  /// Tells the systems a scene was built.
  void NotifySceneLoaded();

 private:
  Engine() = default;
  EngineConfig config_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  double fixedAccumulator_ = 0;
};

}  // namespace engine
