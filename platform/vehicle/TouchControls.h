#pragma once
// The on-screen controls of the player's vehicle: which kind of control is shown, what the
// player is pressing on them, and the gearbox operations the controls offer.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/ControllerType.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/SteeringWheelControl.h"

namespace vehicle {

/// Touch controls on the vehicle canvas. What the player presses comes from the held widgets
/// (pedals, arrows, handbrake, the wheel) and from the public state fields, which scripts and tests
/// may set; the player's vehicle reads both together with the keyboard and the tilt sensor.
class TouchControls : public engine::MonoBehaviour {
 public:
  /// Left and right arrows, shown for touch-button steering only.
  engine::Ref<engine::GameObject> steerButtons;
  /// The on-screen steering wheel, shown for steering-wheel steering only.
  engine::Ref<engine::GameObject> steeringWheel;
  /// The stick, shown for joystick steering only.
  engine::Ref<engine::GameObject> joystick;
  /// Gas and brake pedals, shown for every kind but the joystick.
  engine::Ref<engine::GameObject> pedals;
  /// The gear selector, shown with the manual gearbox.
  engine::Ref<engine::GameObject> gearSelector;
  /// The tilt indicator, shown for tilt steering only.
  engine::Ref<engine::GameObject> tiltIndicator;

  /// The held widgets (any may be empty).
  engine::Ref<HoldButton> gasPedal, brakePedal, leftArrow, rightArrow, handbrakeButton;
  /// The steering wheel's widget.
  engine::Ref<SteeringWheelControl> wheel;

  /// Gas pedal held.
  bool gasPressed = false;
  /// Brake pedal held.
  bool brakePressed = false;
  /// Left arrow held.
  bool leftPressed = false;
  /// Right arrow held.
  bool rightPressed = false;
  /// Handbrake button held.
  bool handbrakePressed = false;
  /// The steering wheel's turn, -1 (full left) to 1 (full right).
  float wheelInput = 0;
  /// The stick's position, each axis -1 to 1 (x right, y up).
  engine::Vector2 stickInput{0, 0};

  /// Gas held on the pedal or set in gasPressed.
  bool GasHeld() const { return gasPressed || (gasPedal && gasPedal->held()); }
  /// Brake held on the pedal or set in brakePressed.
  bool BrakeHeld() const { return brakePressed || (brakePedal && brakePedal->held()); }
  /// Left arrow held or set in leftPressed.
  bool LeftHeld() const { return leftPressed || (leftArrow && leftArrow->held()); }
  /// Right arrow held or set in rightPressed.
  bool RightHeld() const { return rightPressed || (rightArrow && rightArrow->held()); }
  /// Handbrake held or set in handbrakePressed.
  bool HandbrakeHeld() const { return handbrakePressed || (handbrakeButton && handbrakeButton->held()); }
  /// The wheel widget's turn, or wheelInput when there is no wheel widget or it stands straight.
  float WheelTurn() const { return wheel && wheel->input() != 0 ? wheel->input() : wheelInput; }

  /// The touch controls enabled last that are still enabled, or null.
  static TouchControls* Active();

  /// The controller type of the package's settings.
  ControllerType controllerType() const;
  /// Sets the settings' controller type and shows the matching controls.
  void SetControllerType(ControllerType type);
  /// Automatic gearbox: automatic reverse on, gear selector hidden.
  void AutomaticGear();
  /// Manual gearbox: automatic reverse off, gear selector shown.
  void ManualGear();
  /// Shows the gear selector if automatic reverse is on (hides it otherwise), then flips automatic reverse.
  void ToggleGearType();
  /// The gear selector's up step on the player's vehicle.
  void ShiftUp();
  /// The gear selector's down step on the player's vehicle (below first gear is reverse).
  void ShiftDown();

  /// Becomes the active touch controls and shows the controls of the current type.
  void OnEnable() override;
  /// Stops being the active touch controls.
  void OnDisable() override;
  /// Follows controller-type changes made directly in the settings.
  void Update() override;

 private:
  void ShowControls();

  ControllerType shown_ = ControllerType::TouchButtons;
  static inline engine::Ref<TouchControls> active_;
};

}  // namespace vehicle
