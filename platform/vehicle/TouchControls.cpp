/*
 * Keeps the visible set of on-screen controls in step with the controller type in the shared
 * settings. Update compares that setting with shown_, the type last displayed, so a change made
 * elsewhere is picked up too. The gear selector follows autoReverse instead and is switched by the
 * gear methods, not by ShowControls.
 */
#include "platform/vehicle/TouchControls.h"

#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

namespace vehicle {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}
}  // namespace

TouchControls* TouchControls::Active() {
  TouchControls* t = active_.get();
  return t && t->isActiveAndEnabled() ? t : nullptr;
}

ControllerType TouchControls::controllerType() const { return Settings::Instance().mobileController; }

void TouchControls::SetControllerType(ControllerType type) {
  Settings::Instance().mobileController = type;
  ShowControls();
}

void TouchControls::AutomaticGear() {
  Settings::Instance().autoReverse = true;
  Show(gearSelector, false);
}

void TouchControls::ManualGear() {
  Settings::Instance().autoReverse = false;
  Show(gearSelector, true);
}

void TouchControls::ToggleGearType() {
  bool& autoReverse = Settings::Instance().autoReverse;
  // The old autoReverse equals the new manual state, so the selector must be set before the flip:
  // true shows it, then becomes false.
  Show(gearSelector, autoReverse);
  autoReverse = !autoReverse;
}

void TouchControls::ShiftUp() {
  if (VehicleController* v = VehicleSystem::ActivePlayer()) v->ShiftUp();
}

void TouchControls::ShiftDown() {
  if (VehicleController* v = VehicleSystem::ActivePlayer()) v->ShiftDown();
}

void TouchControls::OnEnable() {
  active_ = this;
  ShowControls();
}

void TouchControls::OnDisable() {
  // Only the current holder clears the slot, so disabling older controls leaves newer ones active.
  if (active_ == this) active_.Reset();
}

void TouchControls::Update() {
  if (Settings::Instance().mobileController != shown_) ShowControls();
}

void TouchControls::ShowControls() {
  shown_ = Settings::Instance().mobileController;
  Show(steerButtons, shown_ == ControllerType::TouchButtons);
  Show(steeringWheel, shown_ == ControllerType::SteeringWheel);
  Show(joystick, shown_ == ControllerType::Joystick);
  Show(pedals, shown_ != ControllerType::Joystick);
  Show(tiltIndicator, shown_ == ControllerType::Tilt);
}

}  // namespace vehicle
