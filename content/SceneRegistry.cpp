#include "content/SceneRegistry.h"

#include "content/scenes/AdsPreviewScene.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/SandboxScene.h"
#include "platform/engine/SceneManager.h"

namespace content {

namespace {
// The game's eight scenes take build indices 0–7; extra scenes follow them.
constexpr int kDemoSceneIndex = 8;
constexpr int kSandboxSceneIndex = 9;
constexpr int kAdsPreviewSceneIndex = 12;
}  // namespace

void RegisterScenes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::SceneManager::Register("Demo", kDemoSceneIndex, BuildDemoScene);
  engine::SceneManager::Register("Sandbox", kSandboxSceneIndex, BuildSandboxScene);
  engine::SceneManager::Register("AdsPreview", kAdsPreviewSceneIndex, BuildAdsPreviewScene);
}

std::string StartSceneName() { return "Demo"; }

}  // namespace content
