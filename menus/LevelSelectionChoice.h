#pragma once
// What a level-selection screen chose that the gameplay scene reads after the screen's scene is
// gone. The screen's class-wide Instance points at it, so the value outlives the screen object.
#include <string>

/// The retained choice of the last created level-selection screen.
struct LevelSelectionChoice {
  /// Mode name of the chosen group: "stuntmode", "parkingmode" or "racemode"; empty until chosen.
  std::string modename;
};
