#pragma once
// The fire-truck level-selection screen: career or free mode, three groups of twenty levels.
#include "menus/LevelSelectionChoice.h"
#include "platform/engine/MonoBehaviour.h"

#include <memory>

/// The fire-truck level-selection screen.
class Tarro_LevelSelection : public engine::MonoBehaviour {
 public:
  /// The last created screen's retained choice; level play reads Instance->modename after the
  /// screen is gone. Null until a screen has been created.
  static inline std::shared_ptr<LevelSelectionChoice> Instance;
  /// True while free mode is being started or played.
  static inline bool isFreeMode = false;
};
