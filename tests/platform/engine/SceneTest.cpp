// Scene loading: deferred to the next frame, callbacks, objects kept across loads.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

using namespace engine;
using sirens::testing::EngineFixture;

namespace {

// Writes "F" for every fixed step and "|" for every frame into steps, with the game time the scene
// has run when its first step came.
class StepCounter : public MonoBehaviour {
 public:
  static inline std::string steps;
  static inline double firstStepAfter = -1;
  double loadedAt = Time::timeAsDouble();

  void FixedUpdate() override {
    if (firstStepAfter < 0) firstStepAfter = Time::timeAsDouble() - loadedAt;
    steps += 'F';
  }
  void Update() override { steps += '|'; }
};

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

TEST_F(Scenes, AScenesFixedStepsFallAmongItsFramesTheSameWhateverRanBeforeIt) {
  // Frames of 1/60 s and steps of 1/50 s: the part of a step left over depends on how many frames
  // the scene before ran.
  std::string alone, firstAlone;
  for (int before = 0; before <= 6; ++before) {
    if (before > 0) {
      LoadBuiltScene([] { GameObject::Create("before"); });
      Frames(before);
    }
    StepCounter::steps.clear();
    StepCounter::firstStepAfter = -1;
    LoadBuiltScene([] { GameObject::Create("counted")->AddComponent<StepCounter>(); });
    Frames(12);
    const std::string first = std::to_string(StepCounter::firstStepAfter);
    if (before == 0) {
      alone = StepCounter::steps;
      firstAlone = first;
    }
    EXPECT_EQ(StepCounter::steps, alone) << before << " frames before";
    EXPECT_EQ(first, firstAlone) << before << " frames before";
  }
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
