/*
 * Scene loads are split in two: LoadScene looks a scene up in the registry and only records its
 * build index, and PerformPendingLoad later tears down the old scene and builds the new one. The
 * registry, the active scene and the pending index share one state object. A scene must be
 * registered before it is requested, and a later request replaces an earlier one that has not been
 * carried out yet.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
struct Entry {
  std::string name;
  int buildIndex;
  SceneManager::Builder builder;
};

struct SceneState {
  std::map<int, Entry> byIndex;
  Scene active;
  int pendingIndex = -1;
  int nextHandle = 1;
};

SceneState& State() {
  static SceneState state;
  return state;
}

const Entry* ByName(std::string_view name) {
  for (const auto& [index, e] : State().byIndex)
    if (e.name == name) return &e;
  return nullptr;
}

void Request(const Entry* e, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Additive)
    Debug::LogWarning("Additive scene loading is not supported; loading " + e->name + " as a single scene");
  State().pendingIndex = e->buildIndex;
}
}  // namespace

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;

bool SceneManager::Register(std::string name, int buildIndex, Builder builder) {
  auto& s = State();
  // The map only guards the index, so the name needs its own scan; ByName returns the first match
  // and would hide a second scene of the same name.
  if (s.byIndex.count(buildIndex) || ByName(name)) {
    Debug::LogError("Scene " + name + " (build index " + std::to_string(buildIndex) + ") is already registered");
    return false;
  }
  s.byIndex[buildIndex] = Entry{std::move(name), buildIndex, std::move(builder)};
  return true;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const Entry* e = ByName(name);
  if (!e) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return;
  }
  Request(e, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  auto& s = State();
  auto it = s.byIndex.find(buildIndex);
  if (it == s.byIndex.end()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it has not been registered");
    return;
  }
  Request(&it->second, mode);
}

Scene SceneManager::GetActiveScene() { return State().active; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().byIndex.size()); }
bool SceneManager::HasScene(std::string_view name) { return ByName(name) != nullptr; }

std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> out;
  for (const auto& [index, e] : State().byIndex) out.push_back(e.name);
  return out;
}

bool SceneManager::HasPendingLoad() { return State().pendingIndex >= 0; }

void SceneManager::PerformPendingLoad() {
  auto& s = State();
  if (s.pendingIndex < 0) return;
  // Entries are not erased and std::map keeps references valid on insertion, so e stays good even
  // if the builder registers more scenes.
  const Entry& e = s.byIndex.at(s.pendingIndex);
  // Cleared before any callback runs, so a LoadScene made by the builder or a listener stays
  // pending for the next call instead of being wiped here.
  s.pendingIndex = -1;
  Engine::Instance().NotifySceneUnloading();
  World::Instance().UnloadScene();
  Scene scene{s.nextHandle++, e.name, e.buildIndex};
  // Set before the build, so GetActiveScene already gives the new scene inside the builder.
  s.active = scene;
  World& world = World::Instance();
  world.BeginBuild(scene.handle);
  Guarded(e.builder, [&] { return "Building scene " + e.name; });
  world.EndBuild();
  Engine::Instance().NotifySceneLoaded();
  Guarded([&] { sceneLoaded.Invoke(scene, LoadSceneMode::Single); }, [&] { return "A scene-loaded listener of " + e.name; });
}

// nextHandle keeps counting, so a scene loaded after the reset does not share a handle with one
// loaded before it.
void SceneManager::ResetState() {
  auto& s = State();
  s.active = Scene{};
  s.pendingIndex = -1;
}

}  // namespace engine
