#pragma once
// The ambulance level-selection screen: the fire-truck screen's twin on the "Amb_f20completed",
// "Amb_f40completed" and "Amb_f60completed" keys, which applies the lock state only when a
// group is chosen, and stores the chosen group in "modetype".
#include "menus/LevelSelectionScreen.h"

#include <memory>

/// The ambulance level-selection screen.
class Tarro_LevelSelection_Amb : public LevelSelectionScreen {
 public:
  /// The last created screen's retained choice; level play reads Instance->modename after the
  /// screen is gone. Null until a screen has been created.
  static inline std::shared_ptr<LevelSelectionChoice> Instance;
  /// True while free mode is being started or played.
  static inline bool isFreeMode = false;

  Tarro_LevelSelection_Amb();
  Tarro_LevelSelection_Amb(const Tarro_LevelSelection_Amb& other) = default;

  /// Stores index in "modetype".
  void givedatause(int index);

  /// The copies of the group keys, read on the first frame and by the lock state.
  int Amb_f20completed() const { return completed(0); }
  int Amb_f40completed() const { return completed(1); }
  int Amb_f60completed() const { return completed(2); }
};
