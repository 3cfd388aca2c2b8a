// Scene loading: deferred to the next frame, callbacks, objects kept across loads, fixed steps in
// step with the new scene's first frame.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <algorithm>

using namespace engine;
using sirens::testing::EngineFixture;

namespace {

// The farthest the fixed clock seen in a fixed step fell behind the frame clock seen in a frame.
class ClockLag : public MonoBehaviour {
 public:
  double lastFixed = Time::timeAsDouble();
  double lag = 0;
  void FixedUpdate() override { lastFixed = Time::timeAsDouble(); }
  void Update() override { lag = std::max(lag, Time::timeAsDouble() - lastFixed); }
};

class Scenes : public EngineFixture {};

// Counts the fixed steps it is given.
class FixedSteps : public MonoBehaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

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

TEST_F(Scenes, TheFixedClockStaysWithinAStepOfTheFrameClockHoweverManyScenesWereLoaded) {
  // Scenes of 1 to 5 frames of 1/60 s each leave a different share of a 1/50 s step over.
  for (int load = 0; load < 30; ++load) {
    LoadBuiltScene([] { GameObject::Create("short"); });
    Frames(1 + load % 5);
  }
  ClockLag* clock = nullptr;
  LoadBuiltScene([&] { clock = GameObject::Create("timed")->AddComponent<ClockLag>(); });
  Frames(12);
  ASSERT_NE(clock, nullptr);
  EXPECT_LT(clock->lag, Time::fixedDeltaTime() + 1e-6);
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

// Whatever share of a fixed step the last scene's frames left over, a new scene's physics steps fall
// on the same frames of its own.
TEST_F(Scenes, ALoadedSceneStepsOnTheSameFramesWhateverTheLastSceneLeftOver) {
  std::vector<std::vector<int>> seen;
  for (int before : {1, 2, 3, 4}) {
    LoadBuiltScene([] { GameObject::Create("before"); });
    Frames(before);
    FixedSteps* counter = nullptr;
    LoadBuiltScene([&] { counter = GameObject::Create("after")->AddComponent<FixedSteps>(); });
    std::vector<int> steps;
    for (int frame = 0; frame < 8; ++frame) {
      Frames(1);
      steps.push_back(counter ? counter->steps : -1);
    }
    seen.push_back(steps);
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[0]) << "after " << i + 1 << " frames";
}

}  // namespace
