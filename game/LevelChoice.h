#pragma once
// What the menus choose before a gameplay scene opens — the vehicle family, the level, the vehicle
// and whether free mode is played — and writing it where the menus would, so that a level can be
// started directly (from the command line, by the autoplay, in tests).
#include "common/Scenes.h"

/// A choice of level and vehicle.
struct LevelChoice {
  /// "Mode": 0 fire truck, 1 ambulance.
  int mode = 0;
  /// The level, 1–60 (ignored in free mode).
  int level = 1;
  /// The vehicle, a 0-based index among the mode's vehicles.
  int vehicle = 0;
  /// Free mode: no objectives and no clock.
  bool freeMode = false;

  /// The mode's gameplay scene.
  Scenes Scene() const;
  /// Writes "Mode", GameManager::CurrentLevel (0 in free mode), CurrentPlayer and SessionStatus (1),
  /// "crntlevel" (the level's place in its group), and the mode's selection state: isFreeMode and
  /// the chosen group's modename (free mode keeps the last one), making the retained choice when no
  /// selection screen made it.
  void Apply() const;
};
