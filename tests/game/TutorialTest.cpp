// The driving tutorial: the car waits behind the black cover for five seconds and then drives,
// the start-up message shows over the cover, and the back button or the back key go to the splash.
#include "common/Scenes.h"
#include "content/SceneRegistry.h"
#include "content/scenes/TutorialScene.h"
#include "game/FadingMessage.h"
#include "game/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::GameObject;

// Every test starts two frames into the tutorial scene, with the controller already looked up. The
// tests reach the car through it and move time on with Seconds and Frames.
class TutorialTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    content::RegisterScenes();
    engine::SceneManager::LoadScene(kTutorialScene);
    Frames(2);
    controller = engine::Object::FindObjectOfType<GameController>();
    // A fatal failure in SetUp keeps the test body from running, so Car() and the tests can follow
    // these pointers without checks of their own.
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->TutorialCar);
  }
  void TearDown() override {
    // A key that was fed as down stays down until it is fed as up. The reset keeps a test that
    // stopped halfway from handing a held key to the next one.
    engine::Input::Reset();
    EngineFixture::TearDown();
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
  vehicle::VehicleController* Car() const { return controller->TutorialCar->GetComponent<vehicle::VehicleController>(); }

  // Found once in SetUp. The test that loads the scene again must not use it afterwards, because
  // it belongs to the first load.
  GameController* controller = nullptr;
};

TEST_F(TutorialTest, TheCarWaitsBehindTheBlackCoverForFiveSecondsAndThenDrives) {
  const engine::Vector3 start = Car()->transform()->position();
  EXPECT_TRUE(GameObject::Find(content::kTutorialCover));
  EXPECT_FALSE(Car()->enabled());
  // W is held from here until after the drive, so a car that listened behind the cover would move
  // and fail the distance check.
  engine::Input::FeedKey(engine::KeyCode::W, true);
  // The frames run in SetUp count towards the cover time, so the clock is subtracted. With a cover
  // time of 5 and a clock at 0.04 this waits 4.76 and stops at 4.8; the next 0.3 ends at 5.1.
  Seconds(GameController::kCoverTime - 0.2 - engine::Time::time());
  EXPECT_TRUE(controller->BlackImage->activeSelf());
  EXPECT_LT(engine::Vec3::Distance(Car()->transform()->position(), start), 0.05f) << "no driving behind the cover";
  Seconds(0.3);
  EXPECT_FALSE(controller->BlackImage->activeSelf());
  EXPECT_TRUE(Car()->enabled());
  Seconds(2);
  engine::Input::FeedKey(engine::KeyCode::W, false);
  EXPECT_GT(engine::Vec3::Distance(Car()->transform()->position(), start), 2.0f);
}

TEST_F(TutorialTest, TheStartUpMessageShowsOverTheCoverAndFades) {
  GameObject* message = GameObject::Find(content::kTutorialMessage);
  ASSERT_NE(message, nullptr);
  ASSERT_NE(message->GetComponent<FadingMessage>(), nullptr);
  EXPECT_GT(message->transform()->GetSiblingIndex(), controller->BlackImage->transform()->GetSiblingIndex())
      << "drawn after the cover";
  // The message must be gone while the cover is still up, which holds only as long as DURATION is
  // shorter than the cover time.
  Seconds(FadingMessage::DURATION + 0.1);
  EXPECT_EQ(GameObject::Find(content::kTutorialMessage), nullptr);
  EXPECT_TRUE(controller->BlackImage->activeSelf());
}

TEST_F(TutorialTest, TheBackButtonAndTheBackKeyRestartAtTheSplash) {
  const std::function<void()> ways[] = {
      [] { engine::EventSystem::Click(content::kTutorialBackButton); },
      [] { engine::Input::FeedKey(engine::KeyCode::Escape, true); },
  };
  for (const auto& leave : ways) {
    // Each way out needs its own load, since the one before it ended in the splash scene.
    engine::SceneManager::LoadScene(kTutorialScene);
    Frames(2);
    ASSERT_EQ(ActiveScene(), kTutorialScene);
    leave();
    Frames(2);
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    EXPECT_EQ(ActiveScene(), SceneName(Scenes::SplashScreen));
    Frames(1);
  }
}

}  // namespace
