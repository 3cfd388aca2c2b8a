#pragma once
// The vehicle family being played ("Mode": 0 fire truck, 1 ambulance) and the selection state its
// level-selection screen left behind: the free-mode flag and the chosen group's mode name.
#include "menus/LevelSelectionChoice.h"

#include <memory>

/// Reads "Mode" and the selection class of the mode.
class LevelMode {
 public:
  LevelMode() = delete;

  /// The stored "Mode".
  static int Current();
  /// True for the two modes there are (0 and 1).
  static bool IsKnown(int mode);
  /// The free-mode flag of mode's selection class (false for an unknown mode).
  static bool IsFreeMode(int mode);
  /// The retained choice of the selection class: the ambulance screen's for any non-zero mode, the
  /// fire-truck screen's for 0. Null until such a screen has been made.
  static const std::shared_ptr<LevelSelectionChoice>& Choice(int mode);
};
