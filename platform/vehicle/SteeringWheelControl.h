#pragma once
// The on-screen steering wheel: grabbed with the pointer and turned round its centre, it turns
// its widget with it and steers in proportion; let go, it springs back to straight ahead.
#include "platform/engine/MonoBehaviour.h"
#include "platform/vehicle/PointerGrab.h"

namespace vehicle {

/// A wheel widget that turns with the pointer.
class SteeringWheelControl : public engine::MonoBehaviour {
 public:
  /// How far the wheel turns each way, in degrees (full lock).
  float maxAngle = 180;
  /// How fast a released wheel returns to the centre, in degrees per second.
  float returnSpeed = 540;

  /// The wheel's steering, -1 (full left) to 1 (full right).
  float input() const { return -angle_ / maxAngle; }
  /// The wheel's turn in degrees (positive anticlockwise, as the widget's rotation).
  float angle() const { return angle_; }

  /// Follows the pointer, or returns to the centre, and turns the widget.
  void Update() override;
  /// A hidden wheel is let go and straightened.
  void OnDisable() override;

 private:
  float PointerAngle() const;

  PointerGrab grab_;
  bool turning_ = false;
  float angle_ = 0;
  float last_ = 0;  // the pointer's angle round the centre in the previous frame
};

}  // namespace vehicle
