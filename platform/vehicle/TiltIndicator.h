#pragma once
// Shows how far the phone is tilted: the widget leans with the phone's roll, up to the tilt that
// gives full lock, and its fill shows the share of lock to the right (0.5 is straight ahead).
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace vehicle {

/// Leans its widget with the device tilt.
class TiltIndicator : public engine::MonoBehaviour {
 public:
  /// A bar whose fill shows the steering, from full left (0) to full right (1).
  engine::Ref<engine::Image> bar;

  /// The roll read this frame, in degrees (positive to the right).
  float roll() const { return roll_; }

  /// Reads the tilt and leans the widget.
  void Update() override;

 private:
  float roll_ = 0;
};

}  // namespace vehicle
