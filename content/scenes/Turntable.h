#pragma once
// A stand that turns slowly about the vertical, so the vehicle on it is seen from every side.
#include "platform/engine/MonoBehaviour.h"

namespace content {

/// Turns its object about the vertical axis.
class Turntable : public engine::MonoBehaviour {
 public:
  /// Turning speed in degrees per second of game time.
  float degreesPerSecond = 20;

  /// Turns by this frame's share.
  void Update() override;
};

}  // namespace content
