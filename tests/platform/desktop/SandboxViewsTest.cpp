// The sandbox drawn in a window from each camera mode, with each choice of on-screen controls and
// with the water cannon on: what a player sees, checked by colour. With SIRENS_SCREENS_DIR set,
// each picture is also written there as a PNG, to be looked at.
#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxScene.h"
#include "platform/desktop/Screenshot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vehicle/VehicleCamera.h"
#include "tests/platform/desktop/WindowFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using engine::Color;
using Mode = vehicle::VehicleCamera::CameraMode;

// The truck's red paint, lit or in shade.
bool TruckRed(Color c) { return c.r > 0.25f && c.g < 0.12f && c.b < 0.12f && c.r > 3 * c.g; }

class SandboxViewsTest : public sirens::testing::WindowFixture {
 protected:
  // The sandbox with the truck driven ahead for a second and a half, then left to roll.
  void Drive() {
    LoadBuiltScene(content::BuildSandboxScene);
    Frames(1);
    director = engine::Object::FindObjectOfType<content::SandboxDirector>();
    camera = engine::Object::FindObjectOfType<vehicle::VehicleCamera>();
    ASSERT_TRUE(director && camera);
    engine::Input::FeedKey(engine::KeyCode::W, true);
    Seconds(1.5);
    engine::Input::FeedKey(engine::KeyCode::W, false);
  }
  void Shoot(const std::string& name) {
    Frames(2);
    Redraw();
    if (const char* dir = std::getenv("SIRENS_SCREENS_DIR")) {
      std::string error;
      EXPECT_TRUE(desktop::Screenshot::WritePng(std::string(dir) + "/" + name + ".png", width, height, pixels, error))
          << error;
    }
  }
  content::SandboxDirector* director = nullptr;
  vehicle::VehicleCamera* camera = nullptr;
};

TEST_F(SandboxViewsTest, EveryCameraModeShowsTheTruckOrFromTheCabTheRoadAhead) {
  Drive();
  struct View {
    Mode mode;
    const char* name;
    int x0, y0, x1, y1;  // where the truck's red must show
    double least;
  };
  for (const View& v : {View{Mode::ThirdPerson, "camera-chase", 440, 250, 840, 600, 0.2},
                        View{Mode::Top, "camera-top", 540, 260, 740, 460, 0.1},
                        View{Mode::Fixed, "camera-roadside", 0, 0, 1280, 720, 0.003},
                        View{Mode::Cinematic, "camera-orbit", 0, 0, 1280, 720, 0.01}}) {
    camera->cameraMode = v.mode;
    Shoot(v.name);
    EXPECT_GT(Share(v.x0, v.y0, v.x1, v.y1, TruckRed), v.least) << v.name;
  }
  camera->cameraMode = Mode::FirstPerson;
  Shoot("camera-cab");
  EXPECT_LT(Share(0, 190, 1280, 430, TruckRed), 0.01) << "no cab wall before the eyes";
  auto road = [](Color c) { return c.r > 0.1f && c.r < 0.35f && std::abs(c.r - c.b) < 0.06f; };
  EXPECT_GT(Share(440, 430, 840, 560, road), 0.3) << "the road ahead";
  auto sky = [](Color c) { return c.b > c.r + 0.1f; };
  EXPECT_GT(Share(560, 0, 720, 60, sky), 0.9) << "the sky above it";
}

TEST_F(SandboxViewsTest, TheStoredControlChoiceShowsItsControlsAndTheWaterCannonSprays) {
  struct Choice {
    int value;
    const char* shown;
    const char* name;
  };
  for (const Choice& c : {Choice{1, "HUD/Touch Controls/Steering Wheel", "controls-wheel"},
                          Choice{2, "HUD/Touch Controls/Steer Buttons", "controls-buttons"},
                          Choice{3, "HUD/Touch Controls/Tilt Indicator", "controls-tilt"}}) {
    engine::PlayerPrefs::SetInt("PlayerControl", c.value);
    engine::PlayerPrefs::SetInt("AutoManual", c.value == 3 ? 2 : 1);
    Drive();
    if (c.value == 3) engine::Input::FeedAcceleration({0.34f, 0, -0.94f});  // the phone leant 20° right
    Shoot(c.name);
    engine::Input::FeedAcceleration({0, 0, -1});
    EXPECT_TRUE(engine::GameObject::Find(c.shown)) << c.name;
    EXPECT_EQ(engine::GameObject::Find("HUD/Touch Controls/Gear Selector") != nullptr, c.value == 3) << c.name;
  }

  director->ToggleWater();
  Seconds(1);
  Shoot("particles-water");
  auto spray = [](Color c) { return c.b > 0.75f && c.g > 0.6f && c.b > c.r + 0.05f; };
  EXPECT_GT(Share(440, 120, 840, 300, spray), 0.02) << "the jet ahead of the truck";
}

}  // namespace

TEST_F(SandboxViewsTest, TheGuidanceArrowAndMapAreDrawnAndTheCityCarsFromAboveAlsoPullingOver) {
  Drive();
  Shoot("guidance-chase");
  // The arrow's yellow in the middle at the top; the map's street grey and the fire's pin at the left.
  auto yellow = [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.3f; };
  auto street = [](Color c) { return std::abs(c.r - 0.62f) < 0.06f && std::abs(c.b - 0.66f) < 0.06f; };
  auto pin = [](Color c) { return c.r > 0.8f && c.g < 0.45f && c.b < 0.25f; };
  EXPECT_GT(Share(600, 10, 680, 90, yellow), 0.04) << "the arrow";
  EXPECT_GT(Share(12, 244, 232, 464, street), 0.1) << "the map's streets";
  EXPECT_GT(Share(12, 244, 232, 464, pin), 0.001) << "the fire's pin";
  camera->cameraMode = Mode::Top;
  Seconds(6);
  Shoot("guidance-top");
  director->siren->SetOn(true);  // the cars ahead pull over
  engine::Input::FeedKey(engine::KeyCode::W, true);
  Seconds(4);
  engine::Input::FeedKey(engine::KeyCode::W, false);
  Shoot("guidance-siren");
  director->guidance->SetShown(false);
  Shoot("guidance-off");
  EXPECT_LT(Share(600, 10, 680, 90, yellow), 0.01) << "switched off";
  EXPECT_LT(Share(12, 244, 232, 464, street), 0.01);
}
