// The driving-controls panel: how the vehicle is steered and whether the gearbox is automatic,
// stored in "PlayerControl" and "AutoManual" and re-applied at the start of every level.
#include "game/Tarro_GameController.h"

#include "platform/engine/Time.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"
#include "progress/PreferenceKeys.h"

using vehicle::ControllerType;

namespace {
// "PlayerControl" values and where Tick stands for each (x; y is the row's), and "AutoManual"
// values and where Tick2 stands.
constexpr int kWheel = 1, kButtons = 2, kTilt = 3;
constexpr int kAutomatic = 1, kManual = 2;
constexpr float kTickY = 45;
constexpr float kWheelX = -175, kButtonsX = 40, kTiltX = 250;
constexpr float kAutomaticX = 145, kManualX = -95;

// The position is local to the tick's parent, and both rows use the same height of 45, so only x
// tells the choices apart. An unassigned tick is skipped.
void Place(const engine::Ref<engine::GameObject>& tick, float x) {
  if (tick) tick->transform()->SetLocalPosition({x, kTickY, 0});
}
}  // namespace

// Goes through the on-screen controls when they are assigned and otherwise writes the shared
// vehicle settings directly. Nothing is stored here, so a caller that wants the choice kept must
// set PlayerControl itself.
void Tarro_GameController::SetControllerType(ControllerType type) {
  if (Mobile_btnObj)
    Mobile_btnObj->SetControllerType(type);
  else
    vehicle::Settings::Instance().mobileController = type;
}

// A value outside 1 to 3 matches no case and leaves the tick where it stands.
void Tarro_GameController::PlaceTick(int control) {
  if (control == kWheel) Place(Tick, kWheelX);
  if (control == kButtons) Place(Tick, kButtonsX);
  if (control == kTilt) Place(Tick, kTiltX);
}

void Tarro_GameController::PlaceTick2(int gearbox) {
  if (gearbox == kAutomatic) Place(Tick2, kAutomaticX);
  if (gearbox == kManual) Place(Tick2, kManualX);
}

void Tarro_GameController::Setting() {
  if (SettingPanel) SettingPanel->SetActive(true);
  // Waits that run on game time stand still as well while the panel is open.
  engine::Time::SetTimeScale(0);
  PlaceTick(PreferenceKeys::PlayerControl.Get());
  PlaceTick2(PreferenceKeys::AutoManual.Get());
}

void Tarro_GameController::CloseSetting() {
  if (SettingPanel) SettingPanel->SetActive(false);
  // The scale becomes 1 whatever it was before the panel opened; no earlier value is remembered.
  engine::Time::SetTimeScale(1);
}

void Tarro_GameController::Steering() {
  SetControllerType(ControllerType::SteeringWheel);
  Place(Tick, kWheelX);
  PreferenceKeys::PlayerControl.Set(kWheel);
}

void Tarro_GameController::Buttons() {
  SetControllerType(ControllerType::TouchButtons);
  Place(Tick, kButtonsX);
  PreferenceKeys::PlayerControl.Set(kButtons);
}

void Tarro_GameController::Tilt() {
  SetControllerType(ControllerType::Tilt);
  Place(Tick, kTiltX);
  PreferenceKeys::PlayerControl.Set(kTilt);
}

// The choice is stored even when no vehicle is active, so ControlCheck can apply it later.
void Tarro_GameController::Auto() {
  Place(Tick2, kAutomaticX);
  PreferenceKeys::AutoManual.Set(kAutomatic);
  if (vehicle::VehicleController* car = vehicle::VehicleSystem::ActivePlayer()) {
    car->semiAutomaticGear = false;
    car->NGear = false;
  }
  if (Mobile_btnObj) Mobile_btnObj->AutomaticGear();
}

void Tarro_GameController::Manual() {
  Place(Tick2, kManualX);
  if (vehicle::VehicleController* car = vehicle::VehicleSystem::ActivePlayer()) car->semiAutomaticGear = true;
  PreferenceKeys::AutoManual.Set(kManual);
  if (Mobile_btnObj) Mobile_btnObj->ManualGear();
}

// Steps from the live setting, not from the preference, so the next ControlCheck undoes the step:
// with 2 stored and tilt live, it selects the touch buttons again.
void Tarro_GameController::ChangeControl() {
  switch (vehicle::Settings::Instance().mobileController) {
    case ControllerType::TouchButtons: SetControllerType(ControllerType::Tilt); break;
    case ControllerType::Tilt: SetControllerType(ControllerType::SteeringWheel); break;
    case ControllerType::SteeringWheel: SetControllerType(ControllerType::TouchButtons); break;
    case ControllerType::Joystick: break;
  }
}

// Safe to repeat, since it only writes the stored choices again and never changes them. A steering
// or gearbox value that matches no constant leaves the current state alone.
void Tarro_GameController::ControlCheck() {
  const int control = PreferenceKeys::PlayerControl.Get();
  if (control == kTilt) SetControllerType(ControllerType::Tilt);
  if (control == kButtons) SetControllerType(ControllerType::TouchButtons);
  if (control == kWheel) SetControllerType(ControllerType::SteeringWheel);
  PlaceTick(control);

  const int gearbox = PreferenceKeys::AutoManual.Get();
  if (gearbox == kAutomatic) {
    Place(Tick2, kAutomaticX);
    if (vehicle::VehicleController* car = vehicle::VehicleController::current.get()) {
      car->semiAutomaticGear = false;
      car->NGear = false;
    }
  } else if (gearbox == kManual) {
    if (vehicle::VehicleController* car = vehicle::VehicleSystem::ActivePlayer()) car->semiAutomaticGear = true;
    Place(Tick2, kManualX);
  }
}

// While the flag is set, the repeated ControlCheck would override a steering kind picked through
// ChangeControl; clearing it lets that pick last.
void Tarro_GameController::Checkfals() { IsCheck = false; }
