#include "content/SceneRegistry.h"

#include "common/Scenes.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/SandboxScene.h"
#include "platform/engine/SceneManager.h"

namespace content {

namespace {
// The game's eight scenes take build indices 0–7; extra scenes follow them.
constexpr int kDemoSceneIndex = 8;
constexpr int kSandboxSceneIndex = 9;
}  // namespace

void RegisterScenes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::SceneManager::Register(std::string(SceneName(Scenes::GamePlay_Fire)), static_cast<int>(Scenes::GamePlay_Fire),
                                 BuildGamePlayFireScene);
  engine::SceneManager::Register(std::string(SceneName(Scenes::GamePlay_Ambulance)),
                                 static_cast<int>(Scenes::GamePlay_Ambulance), BuildGamePlayAmbulanceScene);
  engine::SceneManager::Register("Demo", kDemoSceneIndex, BuildDemoScene);
  engine::SceneManager::Register("Sandbox", kSandboxSceneIndex, BuildSandboxScene);
}

std::string StartSceneName() { return std::string(SceneName(Scenes::GamePlay_Fire)); }

}  // namespace content
