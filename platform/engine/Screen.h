#pragma once
// The screen (or window) the game draws to.

namespace engine {

/// The screen (or window) the game draws to.
class Screen {
 public:
  /// Width in pixels.
  static int width();
  /// Height in pixels.
  static int height();
  /// Sets the size (the desktop session reports its window here).
  static void SetResolution(int width, int height);
  /// Screen timeout in seconds; -1 never dims.
  static int sleepTimeout;
};

}  // namespace engine
