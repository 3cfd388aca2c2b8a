// The driving-controls panel: the stored steering and gearbox, where the check marks stand, and
// how the choice reaches the vehicle package.
#include "platform/engine/Time.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PreferenceKeys.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using sirens::testing::GamePlayTest;
using vehicle::ControllerType;

// Calls the controller's panel methods directly and compares the places that have to agree: the
// stored preference, the position of the check mark and the vehicle package's settings. Those
// settings are a single shared object, so tests overwrite them by hand to tell a choice that was
// re-applied from one that was merely left over.
class ControlsSettingsTest : public GamePlayTest {
 protected:
  static float X(const engine::Ref<engine::GameObject>& tick) { return tick->transform()->localPosition().x; }
  static ControllerType Type() { return vehicle::Settings::Instance().mobileController; }
};

TEST_F(ControlsSettingsTest, ANewPlayerStartsWithTouchButtonsAndTheAutomaticGearbox) {
  Tarro_GameController& c = PlayFire(2);
  c.Setting();
  EXPECT_TRUE(Shown(c.SettingPanel));
  // The panel stops game time while it is open, and closing it must start it again.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Tick marks the steering and Tick2 the gearbox. Here they stand at touch buttons (40) and
  // automatic (145); the next test finds tilt at 250 and manual at -95.
  EXPECT_EQ(X(c.Tick), 40.0f);
  EXPECT_EQ(c.Tick->transform()->localPosition().y, 45.0f);
  EXPECT_EQ(X(c.Tick2), 145.0f);
  EXPECT_EQ(Type(), ControllerType::TouchButtons);
  c.CloseSetting();
  EXPECT_FALSE(Shown(c.SettingPanel));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ControlsSettingsTest, AChoiceMadeOnThePanelActsAtOnceAndTheNextLevelStartsWithIt) {
  Tarro_GameController& c = PlayFire(2);
  Seconds(2.5);  // the start's re-application is over
  c.Setting();
  c.Tilt();
  EXPECT_EQ(Type(), ControllerType::Tilt);
  EXPECT_EQ(X(c.Tick), 250.0f);
  EXPECT_EQ(PreferenceKeys::PlayerControl.Get(), 3);
  c.Manual();
  EXPECT_EQ(X(c.Tick2), -95.0f);
  EXPECT_EQ(PreferenceKeys::AutoManual.Get(), 2);
  EXPECT_TRUE(vehicle::VehicleController::current->semiAutomaticGear);
  EXPECT_TRUE(Shown(c.Mobile_btnObj->gearSelector));
  EXPECT_FALSE(vehicle::Settings::Instance().autoReverse);
  c.CloseSetting();

  // Puts a different value in the shared settings, so that Tilt after the next start can come only
  // from the stored 3.
  vehicle::Settings::Instance().mobileController = ControllerType::TouchButtons;
  Tarro_GameController& next = PlayFire(3);
  EXPECT_EQ(Type(), ControllerType::Tilt) << "the stored choice is re-applied at the start";
  EXPECT_EQ(X(next.Tick), 250.0f);
  EXPECT_TRUE(vehicle::VehicleController::current->semiAutomaticGear);
  next.Auto();
  EXPECT_FALSE(vehicle::VehicleController::current->semiAutomaticGear);
  EXPECT_FALSE(Shown(next.Mobile_btnObj->gearSelector));
  EXPECT_TRUE(vehicle::Settings::Instance().autoReverse);
}

TEST_F(ControlsSettingsTest, AStoredValueOfNoChoiceLeavesTheControlsAndTheMarkAlone) {
  PreferenceKeys::PlayerControl.Set(4);
  Tarro_GameController& c = PlayFire(2);
  const float before = X(c.Tick);
  // Set after the start and unlike the touch buttons, so any fallback to a default in the two
  // calls below would show.
  vehicle::Settings::Instance().mobileController = ControllerType::SteeringWheel;
  c.ControlCheck();
  c.Setting();
  EXPECT_EQ(Type(), ControllerType::SteeringWheel);
  EXPECT_EQ(X(c.Tick), before);
}

TEST_F(ControlsSettingsTest, ChangeControlCyclesBackInThreeStepsExceptFromTheJoystick) {
  Tarro_GameController& c = PlayFire(2);
  // The stored choice is re-applied for a while after the start and would overwrite the values set
  // below.
  Seconds(2.5);
  for (ControllerType start : {ControllerType::TouchButtons, ControllerType::Tilt, ControllerType::SteeringWheel}) {
    vehicle::Settings::Instance().mobileController = start;
    c.ChangeControl();
    // Without this check a ChangeControl that did nothing would also end where it began.
    EXPECT_NE(Type(), start);
    c.ChangeControl();
    c.ChangeControl();
    EXPECT_EQ(Type(), start);
  }
  vehicle::Settings::Instance().mobileController = ControllerType::Joystick;
  c.ChangeControl();
  EXPECT_EQ(Type(), ControllerType::Joystick);
  // The settings have been through several types by now, yet the preference still reads 2.
  EXPECT_EQ(PreferenceKeys::PlayerControl.Get(), 2) << "cycling stores nothing";
}

}  // namespace
