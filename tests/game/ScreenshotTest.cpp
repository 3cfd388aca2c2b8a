// What a player sees, drawn in a window: a passenger boarding through the door and onto the open
// three-wheeler, the sandbox's helicopters and paraglider, the three-wheeler in the ambulance
// shop, the tutorial and the main menu's way to it. Set SIRENS_SCREENSHOT_DIR to keep the PNGs.
#include <gtest/gtest.h>

#include "common/Scenes.h"
#include "content/SceneRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/VehicleCamera.h"
#include "tests/game/BoardingScene.h"
#include "tests/game/Pictures.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game_test::Picture;

class Screenshots : public game_test::BoardingScene {
 protected:
  void SetUp() override {
    BoardingScene::SetUp();
    std::string error;
    ASSERT_TRUE(window.Open(error)) << error;
  }
  void TearDown() override {
    window.Close();
    BoardingScene::TearDown();
  }
  // Loads a registered scene of the game and runs its first frames.
  void Start(std::string_view scene) {
    content::RegisterScenes();
    engine::SceneManager::LoadScene(scene);
    Frames(3);
  }
  // Puts the scene's main camera (its vehicle camera stopped) at eye, looking at at.
  static void Look(Vector3 eye, Vector3 at) {
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    if (auto* follow = camera->GetComponent<vehicle::VehicleCamera>()) follow->SetEnabled(false);
    camera->transform()->SetPosition(eye);
    camera->transform()->LookAt(at);
  }

  game_test::Pictures window;
};

TEST_F(Screenshots, APassengerBoardsTheAmbulanceThroughItsRightHandDoor) {
  Build("City Ambulance", {5, 0, -3});
  passenger->Walk();  // the camera is parked at the boarding viewpoint
  Seconds(2);
  const Picture walking = window.Shot("boarding-walk");
  ASSERT_TRUE(RunUntil([&] { return passenger->isSit; }, 20));
  Seconds(2);
  const Picture open = window.Shot("boarding-door-open");
  EXPECT_GT(open.Changed(walking, 0, 0, 1280, 720), 0.01) << "the passenger moved and the door swung";
  Seconds(1.8);
  const Picture seated = window.Shot("boarding-seated");
  EXPECT_GT(seated.Changed(open, 0, 0, 1280, 720), 0.01) << "the door shut on the seated passenger";
}

TEST_F(Screenshots, APassengerClimbsOntoTheOpenThreeWheeler) {
  Build("Tuk-Tuk Medic", {5, 0, -3});
  passenger->Walk();
  ASSERT_TRUE(RunUntil([&] { return passenger->isSit; }, 20));
  Seconds(2.4);  // seated, seen from the boarding viewpoint
  EXPECT_GT(window.Shot("three-wheeler-seated").Colours(), 20);
}

TEST_F(Screenshots, TheSandboxHasHelicoptersWithSpinningRotorsAndAParaglider) {
  Start("Sandbox");
  const engine::Transform* heli = GameObject::Find("Ornaments/Helicopter")->transform();
  Look(heli->position() + Vector3{-9, 5, -11}, heli->position() + Vector3{0, 1.5f, 0});
  const Picture first = window.Shot("sandbox-helicopter");
  Frames(2);
  EXPECT_GT(window.Shot("sandbox-helicopter-later").Changed(first, 0, 0, 1280, 360), 0.002) << "the rotor turns";
  const engine::Transform* glider = GameObject::Find("Ornaments/Paraglider")->transform();
  Look(glider->position() + Vector3{-18, -6, -18}, glider->position() + Vector3{0, 3, 0});
  EXPECT_GT(window.Shot("sandbox-paraglider").Colours(), 20);
}

TEST_F(Screenshots, TheThreeWheelerIsOfferedInTheAmbulanceShop) {
  Start(SceneName(Scenes::PlayerSelection_Amb));
  for (int i = 0; i < 4; ++i) {
    engine::EventSystem::Click("Vehicle selection UI/Next");
    Frames(1);
  }
  Seconds(1);
  EXPECT_GT(window.Shot("ambulance-shop-three-wheeler").Colours(), 20);
}

TEST_F(Screenshots, TheTutorialShowsTheKeysOnceTheCoverHasGone) {
  Start(SceneName(Scenes::MainMenu));
  Seconds(4);  // the menu's own splash has faded
  const Picture menu = window.Shot("main-menu");
  engine::EventSystem::Click("Main menu UI/How to drive");
  Frames(3);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, kTutorialScene);
  const Picture covered = window.Shot("tutorial-cover");
  Seconds(5.5);
  const Picture open = window.Shot("tutorial");
  EXPECT_GT(open.Changed(covered, 0, 0, 1280, 720), 0.5) << "the yard shows once the cover goes";
  EXPECT_GT(open.Changed(menu, 0, 0, 1280, 720), 0.5);
}

}  // namespace
