#pragma once
// The scenes of the game, registered by name and build index with the function that builds
// each, and the loading of one scene at a time (deferred to the start of the next frame).
#include "platform/engine/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a scene is loaded; only Single (replace the current scene) is supported.
enum class LoadSceneMode { Single, Additive };

/// A loaded scene.
struct Scene {
  int handle = -100;
  std::string name;
  int buildIndex = -1;
  /// True for a scene that was loaded.
  bool IsValid() const { return handle >= 0; }
};

/// Registry and loader of scenes.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  /// Registers a scene; false (with an error logged) when the name or index is taken.
  static bool Register(std::string name, int buildIndex, Builder builder);
  /// Requests name to load at the start of the next frame; unknown names are logged and ignored.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Requests the scene with that build index.
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// The scene on show.
  static Scene GetActiveScene();
  /// Number of registered scenes.
  static int sceneCountInBuildSettings();
  /// True when a scene of that name is registered.
  static bool HasScene(std::string_view name);
  /// Names of the registered scenes in build-index order.
  static std::vector<std::string> SceneNames();
  /// Called after a scene is built and woken, before its first Start.
  static Event<Scene, LoadSceneMode> sceneLoaded;

  /// True when a load waits for the next frame.
  static bool HasPendingLoad();
  /// Carries out the waiting load: destroys what is not kept, builds, wakes, notifies.
  static void PerformPendingLoad();
  /// Forgets the active and pending scene (a fresh engine); registrations stay.
  static void ResetState();
};

}  // namespace engine
