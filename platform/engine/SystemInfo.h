#pragma once
// Facts about the device the game runs on.

namespace engine {

/// Device facts, read from the OS and overridable for tests.
class SystemInfo {
 public:
  /// Installed memory in megabytes.
  static int systemMemorySize();
  /// Overrides the memory size; a negative value returns to the OS figure.
  static void OverrideSystemMemorySize(int megabytes);
};

/// The rendering quality level chosen in the settings.
class QualitySettings {
 public:
  /// Current quality level index.
  static int GetQualityLevel();
  /// Chooses a quality level index.
  static void SetQualityLevel(int level);
};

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
