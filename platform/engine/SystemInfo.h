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
  /// Number of processor cores the OS reports (at least 1).
  static int processorCount();
};

}  // namespace engine
