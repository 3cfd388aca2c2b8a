#include "menus/SceneLoader.h"

#include "platform/engine/SceneManager.h"

bool SceneLoader::Load(Scenes scene) {
  const std::string_view name = SceneName(scene);
  const bool known = engine::SceneManager::HasScene(name);
  engine::SceneManager::LoadScene(name);  // an unknown name is logged as an error
  return known;
}
