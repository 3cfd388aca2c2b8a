// Settings, the on-screen controls' operations and how keys, touches and tilt become vehicle inputs.
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/vehicle/PlayerInput.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/TouchControls.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <vector>

namespace {
using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using sirens::testing::EngineFixture;
using vehicle::ControllerType;
using vehicle::PlayerInput;
using vehicle::Settings;
using vehicle::TouchControls;
using vehicle::VehicleInputs;

// Checks the chain from the player's hands to the vehicle: TouchControls writes choices into the
// shared Settings and shows the matching widgets, and PlayerInput turns keys, touch state and tilt
// into VehicleInputs. The first tests work on the session-wide Settings instance, while the
// mapping test hands Read a Settings of its own. Input is fed by hand and becomes readable through
// BeginFrame, so the order of reset, feed, begin and read matters.
class Controls : public EngineFixture {
 protected:
  // Touch controls with one object for each group of widgets.
  TouchControls* MakeControls() {
    GameObject* canvas = GameObject::Create("Controls");
    // The widget groups are bare child objects, enough for these tests, which look only at whether
    // each one is active.
    auto* t = canvas->AddComponent<TouchControls>();
    t->steerButtons = GameObject::Create("Arrows", canvas->transform());
    t->steeringWheel = GameObject::Create("Wheel", canvas->transform());
    t->joystick = GameObject::Create("Stick", canvas->transform());
    t->pedals = GameObject::Create("Pedals", canvas->transform());
    t->gearSelector = GameObject::Create("Gears", canvas->transform());
    return t;
  }
};

TEST_F(Controls, SettingsStartAtTheirDefaultsInEverySession) {
  // All three settings are moved off their defaults first, so a value that outlived the restart
  // would be noticed.
  Settings::Instance().mobileController = ControllerType::Joystick;
  Settings::Instance().autoReverse = false;
  Settings::Instance().useParticles = false;
  Restart();
  EXPECT_EQ(Settings::Instance().mobileController, ControllerType::TouchButtons);
  EXPECT_TRUE(Settings::Instance().autoReverse);
  EXPECT_TRUE(Settings::Instance().useParticles);
}

// The selector is visible exactly while automatic reverse is off. Both are checked after each
// operation so that they cannot drift apart.
TEST_F(Controls, GearboxOperationsSetAutomaticReverseAndTheGearSelector) {
  TouchControls* t = MakeControls();
  t->ManualGear();
  EXPECT_FALSE(Settings::Instance().autoReverse);
  EXPECT_TRUE(t->gearSelector->activeSelf());
  t->AutomaticGear();
  EXPECT_TRUE(Settings::Instance().autoReverse);
  EXPECT_FALSE(t->gearSelector->activeSelf());

  // The toggle shows the selector when automatic reverse was on, hides it when it was off, and flips it.
  t->ToggleGearType();
  EXPECT_FALSE(Settings::Instance().autoReverse);
  EXPECT_TRUE(t->gearSelector->activeSelf());
  t->ToggleGearType();
  EXPECT_TRUE(Settings::Instance().autoReverse);
  EXPECT_FALSE(t->gearSelector->activeSelf());

  t->gearSelector.Reset();  // controls without a selector still switch the setting
  // The toggles above left automatic reverse on, so the false below can only come from this call.
  t->ManualGear();
  EXPECT_FALSE(Settings::Instance().autoReverse);
}

TEST_F(Controls, ControllerTypeShowsItsOwnWidgets) {
  TouchControls* t = MakeControls();
  struct Case {
    ControllerType type;
    bool arrows, wheel, stick, pedals;
  };
  // Pedals accompany every type but the joystick, whose forward and back axis takes over gas and
  // brake. Tilt needs no steering widget, so it shows the pedals alone.
  const Case cases[] = {
      {ControllerType::TouchButtons, true, false, false, true},
      {ControllerType::Tilt, false, false, false, true},
      {ControllerType::SteeringWheel, false, true, false, true},
      {ControllerType::Joystick, false, false, true, false},
  };
  // One set of controls goes through all cases, so each step must also hide what the previous type
  // had shown.
  for (const Case& c : cases) {
    t->SetControllerType(c.type);
    EXPECT_EQ(Settings::Instance().mobileController, c.type);
    EXPECT_EQ(t->controllerType(), c.type);
    EXPECT_EQ(t->steerButtons->activeSelf(), c.arrows) << static_cast<int>(c.type);
    EXPECT_EQ(t->steeringWheel->activeSelf(), c.wheel) << static_cast<int>(c.type);
    EXPECT_EQ(t->joystick->activeSelf(), c.stick) << static_cast<int>(c.type);
    EXPECT_EQ(t->pedals->activeSelf(), c.pedals) << static_cast<int>(c.type);
  }
  // A type set in the settings directly shows up with the next frame.
  Settings::Instance().mobileController = ControllerType::SteeringWheel;
  // Writing the setting does not touch the widgets by itself; the controls pick the change up
  // while frames run. The joystick was the last case, so it has to disappear here.
  Frames(2);
  EXPECT_TRUE(t->steeringWheel->activeSelf());
  EXPECT_FALSE(t->joystick->activeSelf());
  EXPECT_EQ(TouchControls::Active(), t);
  t->SetEnabled(false);
  EXPECT_EQ(TouchControls::Active(), nullptr);
}

TEST_F(Controls, KeysTouchesAndTiltMapOntoInputsByControllerType) {
  TouchControls* t = MakeControls();
  // Rolling the device by an angle puts the sine of that angle of gravity on its x axis, about
  // 0.342 for 20°.
  const float tilt20 = std::sin(20.0f * engine::Mathf::Deg2Rad);  // a 20° roll to the right
  struct Case {
    const char* what;
    ControllerType type;
    std::vector<KeyCode> keys;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*touch)(TouchControls&);
    float tiltX;
    // In the order throttle, brake, steer, handbrake; left is negative.
    VehicleInputs expected;
  };
  auto none = [](TouchControls&) {};
  // Tilt reaches full lock at 30°, so 20° gives 20 / 30, and an x of -0.9, about 64° to the left,
  // is held at -1. The wheel's -0.4 and the D key's 1 add up to 0.6. A stick pushed to 0.8 is
  // throttle, and one pulled back to -0.6 is a brake of 0.6.
  const Case cases[] = {
      {"arrow keys", ControllerType::TouchButtons, {KeyCode::UpArrow, KeyCode::LeftArrow}, none, 0, {1, 0, -1, 0}},
      {"WASD and space", ControllerType::TouchButtons, {KeyCode::S, KeyCode::D, KeyCode::Space}, none, 0, {0, 1, 1, 1}},
      {"both steer keys cancel", ControllerType::TouchButtons, {KeyCode::A, KeyCode::D}, none, 0, {0, 0, 0, 0}},
      {"touch buttons", ControllerType::TouchButtons, {},
       [](TouchControls& c) { c.gasPressed = c.rightPressed = c.handbrakePressed = true; }, 0, {1, 0, 1, 1}},
      {"key and arrow together stay at full lock", ControllerType::TouchButtons, {KeyCode::RightArrow},
       [](TouchControls& c) { c.rightPressed = true; }, 0, {0, 0, 1, 0}},
      {"tilt steers", ControllerType::Tilt, {KeyCode::W}, none, tilt20, {1, 0, 20.0f / 30.0f, 0}},
      {"tilt ignores steer keys", ControllerType::Tilt, {KeyCode::LeftArrow}, none, 0, {0, 0, 0, 0}},
      {"tilt past full lock", ControllerType::Tilt, {}, none, -0.9f, {0, 0, -1, 0}},
      {"tilt uses pedals", ControllerType::Tilt, {}, [](TouchControls& c) { c.brakePressed = true; }, 0, {0, 1, 0, 0}},
      {"steering wheel", ControllerType::SteeringWheel, {}, [](TouchControls& c) { c.wheelInput = -0.4f; }, 0,
       {0, 0, -0.4f, 0}},
      {"steering wheel and keys", ControllerType::SteeringWheel, {KeyCode::D},
       [](TouchControls& c) { c.wheelInput = -0.4f; }, 0, {0, 0, 0.6f, 0}},
      {"stick forward right", ControllerType::Joystick, {}, [](TouchControls& c) { c.stickInput = {0.5f, 0.8f}; }, 0,
       {0.8f, 0, 0.5f, 0}},
      {"stick back", ControllerType::Joystick, {}, [](TouchControls& c) { c.stickInput = {0, -0.6f}; }, 0,
       {0, 0.6f, 0, 0}},
      {"joystick ignores arrows on screen", ControllerType::Joystick, {},
       [](TouchControls& c) { c.leftPressed = true; }, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The same controls serve every case, so touches left by the previous one are cleared before
    // the new ones are applied.
    t->gasPressed = t->brakePressed = t->leftPressed = t->rightPressed = t->handbrakePressed = false;
    t->wheelInput = 0;
    t->stickInput = {0, 0};
    c.touch(*t);
    Input::Reset();
    for (KeyCode k : c.keys) Input::FeedKey(k, true);
    // The z part completes a vector of length 1, as for a device at rest: an x of 0.342 goes with
    // a z of about -0.940.
    Input::FeedAcceleration({c.tiltX, 0, -std::sqrt(1 - c.tiltX * c.tiltX)});
    Input::BeginFrame();
    // A local copy selects the controller type, so the shared instance stays as it was.
    Settings s;
    s.mobileController = c.type;
    const VehicleInputs in = PlayerInput::Read(s, t);
    EXPECT_FLOAT_EQ(in.throttle, c.expected.throttle) << c.what;
    EXPECT_FLOAT_EQ(in.brake, c.expected.brake) << c.what;
    // Steering gets a wider tolerance than the rest because the tilt passes through a sine and
    // back to an angle.
    EXPECT_NEAR(in.steer, c.expected.steer, 1e-5f) << c.what;
    EXPECT_FLOAT_EQ(in.handbrake, c.expected.handbrake) << c.what;
  }
  // Without on-screen controls the keys still drive.
  Input::Reset();
  Input::FeedKey(KeyCode::W, true);
  Input::FeedKey(KeyCode::A, true);
  Input::BeginFrame();
  const VehicleInputs keysOnly = PlayerInput::Read(Settings{}, nullptr);
  EXPECT_EQ(keysOnly, (VehicleInputs{1, 0, -1, 0}));
}

}  // namespace
