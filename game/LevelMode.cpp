/*
 * Reads the stored mode and picks the matching selection class's static state.
 */
#include "game/LevelMode.h"

#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "progress/PreferenceKeys.h"

int LevelMode::Current() { return PreferenceKeys::Mode.Get(); }

bool LevelMode::IsKnown(int mode) { return mode == 0 || mode == 1; }

bool LevelMode::IsFreeMode(int mode) {
  return (mode == 0 && Tarro_LevelSelection::isFreeMode) || (mode == 1 && Tarro_LevelSelection_Amb::isFreeMode);
}

const std::shared_ptr<LevelSelectionChoice>& LevelMode::Choice(int mode) {
  // Unlike IsFreeMode, this treats an unknown non-zero mode as ambulance. The reference is to the
  // static itself and may hold null.
  return mode != 0 ? Tarro_LevelSelection_Amb::Instance : Tarro_LevelSelection::Instance;
}
