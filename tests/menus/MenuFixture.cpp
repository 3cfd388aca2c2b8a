/*
 * Prepares the scene registry before each menu test and drives the menus as a player would. SetUp
 * brings up the engine first and then registers scenes; the helpers feed clicks or keys and step
 * frames, so a test can check the result as soon as a helper returns.
 */
#include "tests/menus/MenuFixture.h"

#include "content/SceneRegistry.h"
#include "menus/PopupControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace menus_test {

namespace {
void RegisterScenes() {
  content::RegisterScenes();
  for (Scenes scene : {Scenes::GamePlay_Fire, Scenes::GamePlay_Ambulance}) {
    const std::string name(SceneName(scene));
    if (!engine::SceneManager::HasScene(name))
      engine::SceneManager::Register(name, static_cast<int>(scene),
                                     [] { engine::GameObject::Create("Stand-in level"); });
  }
}
}  // namespace

void MenuFixture::SetUp() {
  EngineFixture::SetUp();
  RegisterScenes();
}

void MenuFixture::Start(std::string_view name) {
  engine::SceneManager::LoadScene(name);
  Frames(2);
}

std::string MenuFixture::ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

void MenuFixture::Click(const std::string& path) {
  engine::EventSystem::Click(path);
  Frames(1);
}

void MenuFixture::Back() {
  // Press and release get a frame each, so the next Back is a new key press.
  engine::Input::FeedKey(engine::KeyCode::Escape, true);
  Frames(1);
  engine::Input::FeedKey(engine::KeyCode::Escape, false);
  Frames(1);
}

void MenuFixture::ClosePopup() {
  if (PopupControl::instance) PopupControl::instance->ClosePopup();
}

bool MenuFixture::Shown(const std::string& path) {
  const engine::GameObject* go = engine::GameObject::Find(path);
  return go && go->activeInHierarchy();
}

}  // namespace menus_test
