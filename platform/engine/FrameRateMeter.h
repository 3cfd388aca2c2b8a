#pragma once
// A frame-rate figure for the screen: frames per second of real time, averaged over half-second
// windows so that it stays readable.

namespace engine {

/// Counts frames and their real durations; the figure is the mean rate of the last complete window.
class FrameRateMeter {
 public:
  /// Length of a window in real seconds.
  static constexpr double kWindow = 0.5;

  /// Counts a frame that took realDelta seconds; true when it completed a window (a new figure).
  bool Tick(double realDelta);
  /// Frames per second over the last complete window; before the first one, over the frames
  /// counted so far (0 before any).
  double rate() const;

 private:
  double elapsed_ = 0;  // real seconds and frames of the window under way
  int frames_ = 0;
  double rate_ = 0;  // the last complete window's figure, 0 before the first
};

}  // namespace engine
