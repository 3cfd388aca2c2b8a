/*
 * Ties each scene's name and build index to the function that builds it and hands all three to the
 * engine's SceneManager. The game's own scenes take name and index from the Scenes enum, the extra
 * ones from constants. StartSceneName returns a name that RegisterScenes registers, so
 * registration comes before loading it.
 */
#include "content/SceneRegistry.h"

#include "common/Scenes.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/scenes/AdsPreviewScene.h"
#include "content/scenes/ConsentScene.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/FiguresScene.h"
#include "content/scenes/LevelSelectionScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/PlayerSelectionScene.h"
#include "content/scenes/SandboxScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/TutorialScene.h"
#include "platform/engine/SceneManager.h"

namespace content {

namespace {
// The game's eight scenes take build indices 0–7; extra scenes follow them.
constexpr int kDemoSceneIndex = 8;
constexpr int kSandboxSceneIndex = 9;
constexpr int kConsentSceneIndex = 10;
constexpr int kTutorialSceneIndex = 11;
constexpr int kAdsPreviewSceneIndex = 12;
constexpr int kFiguresSceneIndex = 13;
// Shared by the registration and StartSceneName, so the two cannot drift apart.
constexpr const char* kConsentScene = "Consent";

// The enum value doubles as the build index: Scenes::GamePlay_Fire registers as "GamePlay_Fire" at
// 6. SceneName returns a view, which needs the explicit conversion to std::string.
void Register(Scenes scene, engine::SceneManager::Builder builder) {
  engine::SceneManager::Register(std::string(SceneName(scene)), static_cast<int>(scene), std::move(builder));
}
}  // namespace

void RegisterScenes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Register(Scenes::SplashScreen, BuildSplashScene);
  Register(Scenes::MainMenu, BuildMainMenuScene);
  Register(Scenes::LevelSelection, BuildLevelSelectionScene);
  Register(Scenes::LevelSelection_Amb, BuildLevelSelectionAmbScene);
  Register(Scenes::PlayerSelection, BuildPlayerSelectionScene);
  Register(Scenes::PlayerSelection_Amb, BuildPlayerSelectionAmbScene);
  Register(Scenes::GamePlay_Fire, BuildGamePlayFireScene);
  Register(Scenes::GamePlay_Ambulance, BuildGamePlayAmbulanceScene);
  // These scenes have no Scenes value, so they call the manager directly. A ninth value in the
  // enum would be 8 and clash with kDemoSceneIndex, so the extra indices would have to move up.
  engine::SceneManager::Register("Demo", kDemoSceneIndex, BuildDemoScene);
  engine::SceneManager::Register("Sandbox", kSandboxSceneIndex, BuildSandboxScene);
  engine::SceneManager::Register(kConsentScene, kConsentSceneIndex, BuildConsentScene);
  engine::SceneManager::Register(std::string(kTutorialScene), kTutorialSceneIndex, BuildTutorialScene);
  engine::SceneManager::Register("AdsPreview", kAdsPreviewSceneIndex, BuildAdsPreviewScene);
  engine::SceneManager::Register("Figures", kFiguresSceneIndex, BuildFiguresScene);
}

// A run starts at the first-run consent dialog, which goes straight on to the splash once accepted.
std::string StartSceneName() { return kConsentScene; }

}  // namespace content
