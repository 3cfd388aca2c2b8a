#pragma once
// An on-screen button that acts while it is held (a pedal, an arrow, the handbrake): pressed
// while the pointer that went down on it stays down and over it, as a finger on a phone's screen.
#include "platform/engine/MonoBehaviour.h"
#include "platform/vehicle/PointerGrab.h"

namespace vehicle {

/// A held control; the widget needs a raycast target (an image) to be pressed.
class HoldButton : public engine::MonoBehaviour {
 public:
  /// True while held.
  bool held() const { return held_; }

  /// Follows the pointer.
  void Update() override;
  /// A hidden button is let go.
  void OnDisable() override;

 private:
  PointerGrab grab_;
  bool held_ = false;
};

}  // namespace vehicle
