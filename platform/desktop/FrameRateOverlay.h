#pragma once
// The frame rate in a corner of the window.
#include "platform/engine/FrameRateMeter.h"

namespace desktop {

/// Shows the frames per second of real time, as the meter averages them.
class FrameRateOverlay {
 public:
  /// Counts a frame that took realDelta seconds.
  void Tick(double realDelta) { meter_.Tick(realDelta); }
  /// Submits the label to the current ImGui frame, at the top right of a window width wide.
  void Draw(float width) const;

 private:
  engine::FrameRateMeter meter_;
};

}  // namespace desktop
