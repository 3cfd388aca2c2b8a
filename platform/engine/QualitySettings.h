#pragma once
// The rendering quality level chosen in the settings.

namespace engine {

/// The rendering quality level chosen in the settings.
class QualitySettings {
 public:
  /// Current quality level index.
  static int GetQualityLevel();
  /// Chooses a quality level index.
  static void SetQualityLevel(int level);
};

}  // namespace engine
