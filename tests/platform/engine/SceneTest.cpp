// Scene loading: deferred to the next frame, callbacks, objects kept across loads.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using sirens::testing::EngineFixture;

namespace {

class Scenes : public EngineFixture {};

TEST_F(Scenes, LoadSceneWaitsForTheNextFrameAndKeepsDontDestroyOnLoadObjects) {
  std::string first = LoadBuiltScene([] {
    GameObject::Create("level");
    Object::DontDestroyOnLoad(GameObject::Create("manager"));
  });
  Frames(1);
  ASSERT_EQ(SceneManager::GetActiveScene().name, first);

  std::vector<std::string> loaded;
  int id = SceneManager::sceneLoaded.AddListener([&](Scene s, LoadSceneMode) {
    loaded.push_back(s.name + (GameObject::Find("menu") ? " built" : " empty"));
  });
  std::string second = LoadBuiltScene([] { GameObject::Create("menu"); });
  EXPECT_NE(GameObject::Find("level"), nullptr) << "nothing changes before the next frame";
  EXPECT_EQ(SceneManager::GetActiveScene().name, first);

  Frames(1);
  SceneManager::sceneLoaded.RemoveListener(id);
  EXPECT_EQ(SceneManager::GetActiveScene().name, second);
  EXPECT_EQ(loaded, (std::vector<std::string>{second + " built"}));
  EXPECT_EQ(GameObject::Find("level"), nullptr);
  EXPECT_NE(GameObject::Find("manager"), nullptr);
  EXPECT_NE(GameObject::Find("menu"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreRefusedWithAnError) {
  std::string first = LoadBuiltScene([] { GameObject::Create("level"); });
  Frames(1);
  SceneManager::LoadScene("NoSuchScene");
  SceneManager::LoadScene(99999);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, first);
  EXPECT_EQ(log.Count("couldn't be loaded"), 2);
  EXPECT_FALSE(SceneManager::Register(first, 424242, [] {})) << "names are unique";
}

}  // namespace
