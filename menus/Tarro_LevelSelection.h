#pragma once
// The fire-truck level-selection screen: career or free mode, three groups of twenty levels
// unlocked by the "truckf20completed", "truckf40completed" and "truckf60completed" keys, applied
// on the first frame.
#include "menus/LevelSelectionScreen.h"

#include <memory>

/// The fire-truck level-selection screen.
class Tarro_LevelSelection : public LevelSelectionScreen {
 public:
  /// The last created screen's retained choice; level play reads Instance->modename after the
  /// screen is gone. Null until a screen has been created.
  static inline std::shared_ptr<LevelSelectionChoice> Instance;
  /// True while free mode is being started or played.
  static inline bool isFreeMode = false;

  Tarro_LevelSelection();
  Tarro_LevelSelection(const Tarro_LevelSelection& other) = default;

  /// The copies of the group keys as the lock state last read them.
  int truckf20completed() const { return completed(0); }
  int truckf40completed() const { return completed(1); }
  int truckf60completed() const { return completed(2); }
};
