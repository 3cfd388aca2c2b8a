// The on-screen controls driven with the mouse, as a player without a touch screen would: pedals
// held, the wheel turned, the parts shown for each controller type, the gear selector's buttons;
// and the dashboard's speed and gear, negative and "R" in reverse.
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/ui/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/TouchControls.h"
#include "platform/vehicle/TouchControlsBuilder.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "tests/platform/vehicle/VehicleWorld.h"

#include <cmath>

namespace {
using engine::GameObject;
using engine::Input;
using engine::Vector2;
using sirens::testing::VehicleWorld;
using vehicle::ControllerType;
using vehicle::TouchControls;

class OnScreenControls : public VehicleWorld {
 protected:
  void SetUp() override {
    VehicleWorld::SetUp();
    engine::Screen::SetResolution(1280, 720);
    truck = Spawn(Model("Fire Engine"));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    controls = vehicle::TouchControlsBuilder::Build(canvas->transform());
    Frames(1);
  }
  // The middle of the widget at path, on the reference canvas.
  static Vector2 Centre(const char* path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->GetComponent<engine::RectTransform>()->GetCanvasRect().center() : Vector2{0, 0};
  }
  static void Pointer(Vector2 canvasPoint) {
    const Vector2 screen = engine::Canvas::CanvasToScreen(canvasPoint);
    Input::FeedMousePosition({screen.x, screen.y, 0});
  }
  static void Button(bool down) { Input::FeedMouseButton(0, down); }
  static bool Shown(const char* path) { return GameObject::Find(path) != nullptr; }

  vehicle::VehicleController* truck = nullptr;
  TouchControls* controls = nullptr;
};

TEST_F(OnScreenControls, HoldingTheGasPedalDrivesAndSlidingOffOrLettingGoStops) {
  Pointer(Centre("Canvas/Touch Controls/Pedals/Gas"));
  Button(true);
  Seconds(2);
  EXPECT_TRUE(controls->GasHeld());
  EXPECT_GT(truck->forwardSpeed(), 10.0f);
  Pointer({640, 360});  // off the pedal, button still down
  Frames(1);
  EXPECT_FALSE(controls->GasHeld());
  Pointer(Centre("Canvas/Touch Controls/Pedals/Gas"));
  Frames(1);
  EXPECT_TRUE(controls->GasHeld()) << "back on the pedal it went down on";
  Button(false);
  Frames(1);
  EXPECT_FALSE(controls->GasHeld());

  // A press that starts elsewhere and slides onto the pedal does not press it.
  Pointer({640, 360});
  Button(true);
  Frames(1);
  Pointer(Centre("Canvas/Touch Controls/Pedals/Gas"));
  Frames(1);
  EXPECT_FALSE(controls->GasHeld());
  Button(false);
}

TEST_F(OnScreenControls, EachControllerTypeShowsItsOwnPartsAndTheGearSelectorFollowsTheGearbox) {
  struct Case {
    ControllerType type;
    bool arrows, wheel, tilt;
  };
  for (const Case& c : {Case{ControllerType::TouchButtons, true, false, false},
                        Case{ControllerType::SteeringWheel, false, true, false},
                        Case{ControllerType::Tilt, false, false, true}}) {
    controls->SetControllerType(c.type);
    Frames(1);
    EXPECT_EQ(Shown("Canvas/Touch Controls/Steer Buttons/Left"), c.arrows) << static_cast<int>(c.type);
    EXPECT_EQ(Shown("Canvas/Touch Controls/Steering Wheel"), c.wheel) << static_cast<int>(c.type);
    EXPECT_EQ(Shown("Canvas/Touch Controls/Tilt Indicator"), c.tilt) << static_cast<int>(c.type);
    EXPECT_TRUE(Shown("Canvas/Touch Controls/Pedals/Gas"));
  }
  EXPECT_FALSE(Shown("Canvas/Touch Controls/Gear Selector")) << "hidden with the automatic gearbox";
  controls->ManualGear();
  truck->semiAutomaticGear = true;
  ASSERT_TRUE(Shown("Canvas/Touch Controls/Gear Selector/Up"));
  engine::EventSystem::Click("Canvas/Touch Controls/Gear Selector/Up");
  engine::EventSystem::Click("Canvas/Touch Controls/Gear Selector/Up");
  Frames(1);
  EXPECT_EQ(truck->currentGear(), 2);
  engine::EventSystem::Click("Canvas/Touch Controls/Gear Type");
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/Touch Controls/Gear Selector")) << "the toggle hides it again";
}

TEST_F(OnScreenControls, TheWheelTurnsWithThePointerSteersAndSpringsBack) {
  controls->SetControllerType(ControllerType::SteeringWheel);
  Frames(1);
  const Vector2 centre = Centre("Canvas/Touch Controls/Steering Wheel");
  Pointer(centre + Vector2{0, 100});  // the top of the wheel
  Button(true);
  Frames(1);
  // A quarter turn clockwise, in steps as a hand would move: half of full lock to the right.
  for (int deg = 80; deg >= 0; deg -= 10) {
    const float r = static_cast<float>(deg) * engine::Mathf::Deg2Rad;
    Pointer(centre + Vector2{100 * std::cos(r), 100 * std::sin(r)});
    Frames(1);
  }
  EXPECT_NEAR(controls->WheelTurn(), 0.5f, 0.01f);
  EXPECT_NEAR(controls->wheel->transform()->localEulerAngles().z, 270, 0.5f) << "the widget turns with it";
  Seconds(0.5);
  EXPECT_NEAR(truck->inputs().steer, 0.5f, 0.01f);
  Pointer(centre + Vector2{300, -300});  // still held though the pointer left the wheel
  Frames(1);
  EXPECT_GT(controls->WheelTurn(), 0.5f);
  Button(false);
  Seconds(1);
  EXPECT_EQ(controls->WheelTurn(), 0.0f);
}

TEST_F(OnScreenControls, TheDashboardReadsNegativeAndReverseWhenBacking) {
  GameObject* hud = GameObject::Create("Dashboard");
  auto* dashboard = hud->AddComponent<vehicle::VehicleDashboard>();
  auto* speed = GameObject::Create("Speed", hud->transform())->AddComponent<engine::Text>();
  auto* gear = GameObject::Create("Gear", hud->transform())->AddComponent<engine::Text>();
  dashboard->speedLabel = speed;
  dashboard->gearLabel = gear;
  Key(engine::KeyCode::S, true);  // at a standstill the brake selects reverse
  Seconds(3);
  Key(engine::KeyCode::S, false);
  Frames(1);
  EXPECT_LT(truck->forwardSpeed(), -5.0f);
  EXPECT_EQ(speed->text, engine::Str("Speed: ", std::lround(truck->forwardSpeed()), " km/h"));
  EXPECT_EQ(gear->text, "Gear: R (auto)");
  truck->NGear = true;
  truck->semiAutomaticGear = true;
  Frames(1);
  EXPECT_EQ(gear->text, "Gear: N (manual)");
}

}  // namespace
