/*
 * Prepares the engine, scenes and JSON tables that the ad manager tests run on. SetUp writes
 * default tables; a test that needs other values calls Tables again before it builds the manager.
 * StartUp goes through the registered scene with its panels, while InitialisedManager builds a
 * manager without them and initialises it directly.
 */
#include "tests/ads/AdsFixture.h"

#include "content/scenes/AdsManagerObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"

namespace sirens::testing {

namespace {
// The start-up scene and the main menu this test program registers once.
void RegisterScenes() {
  // SetUp runs for each test, and some tests call it again in a loop, so the flag has to outlive
  // the fixture object.
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::SceneManager::Register("MainMenu", 1, [] { engine::GameObject::Create("MainMenuStandIn"); });
  engine::SceneManager::Register("AdsStartUp", 900, content::BuildAdsManager);
}
}  // namespace

void AdsFixture::SetUp() {
  SdkFixture::SetUp();
  RegisterScenes();
  Tables();
}

void AdsFixture::Tables(const nlohmann::json& manager, const nlohmann::json& sdk) {
  nlohmann::json managerTable = {{"skipFirstMainMenu", false}, {"skipFirstGamePlay", false},
                                 {"skipFirstPause", false}, {"privacyPolicyUrl", "https://sirens.example/privacy"}};
  // The patch replaces just the members it names: {"skipFirstPause": true} leaves the other three
  // defaults in place.
  if (!manager.is_null()) managerTable.merge_patch(manager);  // {} reads as null
  engine::Files::WriteAllText(content.path() / "data" / "ads.json", managerTable.dump(2));
  Settings(sdk);
}

void AdsFixture::StartUp() {
  engine::SceneManager::LoadScene("AdsStartUp");
  Frames(1);
}

AdsManager& AdsFixture::InitialisedManager() {
  LoadBuiltScene([] { content::BuildAdsManagerWithoutPanels(); });
  Frames(1);
  AdsManager::instance->Initialize();
  return *AdsManager::instance;
}

void AdsFixture::NewRun() {
  Restart();
  engine::Application::SetPaths(dataDir, content.path());
}

bool AdsFixture::Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }

std::string AdsFixture::ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

}  // namespace sirens::testing
