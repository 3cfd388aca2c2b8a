#pragma once
// The frame rate in a corner of the window.

namespace desktop {

/// Measures frames per second of real time over half-second windows and shows the figure.
class FrameRateOverlay {
 public:
  /// Counts a frame that took realDelta seconds.
  void Tick(double realDelta);
  /// Submits the label to the current ImGui frame, at the top right of a window width wide.
  void Draw(float width) const;

 private:
  static constexpr double kWindow = 0.5;
  double elapsed_ = 0;
  int frames_ = 0;
  double shown_ = 0;
};

}  // namespace desktop
