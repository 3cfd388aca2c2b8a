#pragma once
// What a click tells the control it reaches.
#include "platform/engine/Math.h"

namespace engine {

/// A click: where on the reference canvas, when it came from a pointer.
struct PointerEventData {
  /// The pointer's place on the reference canvas.
  Vector2 position{0.0f, 0.0f};
  /// False for clicks by object path, which have no place.
  bool hasPosition = false;
};

}  // namespace engine
