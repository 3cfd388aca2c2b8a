#pragma once
// Builds the on-screen driving controls on a canvas: arrows, a steering wheel or a tilt indicator
// at the lower left (whichever the controller type asks for), gas and brake pedals and the
// handbrake at the lower right, the gear selector for the manual gearbox above them and a button
// that switches the gearbox's kind. Every control works with the mouse.
#include "platform/engine/Transform.h"

namespace vehicle {

class TouchControls;

/// The standard layout of the touch controls.
class TouchControlsBuilder {
 public:
  /// Builds the controls under canvas as "Touch Controls" with its parts "Steer Buttons/Left",
  /// "Steer Buttons/Right", "Steering Wheel", "Tilt Indicator", "Pedals/Gas", "Pedals/Brake",
  /// "Pedals/Handbrake", "Gear Selector/Up", "Gear Selector/Down" and "Gear Type"; returns its
  /// TouchControls, which shows the parts of the current controller type.
  static TouchControls* Build(engine::Transform* canvas);
};

}  // namespace vehicle
