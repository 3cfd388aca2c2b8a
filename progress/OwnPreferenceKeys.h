#pragma once
// The preference keys of this build's own settings, beside the game's registry (PreferenceKeys):
// integers named "sirens.<setting>", so they can never meet one of the game's keys.
#include "progress/PreferenceKey.h"

#include <span>

/// The registry of our own preference keys.
class OwnPreferenceKeys {
 public:
  OwnPreferenceKeys() = delete;

  /// The guidance arrow and minimap: 1 shown, 0 hidden.
  static constexpr PreferenceKey guidance{"sirens.guidance", 1};

  /// Every key above, in this order.
  static std::span<const PreferenceKey> All();
};
