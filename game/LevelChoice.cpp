/*
 * Writes a menu choice into the preferences, GameManager and the mode's selection class, where
 * gameplay code reads it.
 */
#include "game/LevelChoice.h"

#include "common/GameManager.h"
#include "game/LevelGroups.h"
#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "progress/PreferenceKeys.h"

#include <memory>

Scenes LevelChoice::Scene() const { return mode == 0 ? Scenes::GamePlay_Fire : Scenes::GamePlay_Ambulance; }

void LevelChoice::Apply() const {
  PreferenceKeys::Mode.Set(mode);
  GameManager& game = GameManager::Instance();
  game.CurrentLevel = freeMode ? 0 : level;
  game.CurrentPlayer = vehicle;
  game.SessionStatus = 1;
  bool& isFreeMode = mode == 0 ? Tarro_LevelSelection::isFreeMode : Tarro_LevelSelection_Amb::isFreeMode;
  std::shared_ptr<LevelSelectionChoice>& choice =
      mode == 0 ? Tarro_LevelSelection::Instance : Tarro_LevelSelection_Amb::Instance;
  // Made before the free-mode return, so the choice is non-null in either case.
  if (!choice) choice = std::make_shared<LevelSelectionChoice>();
  isFreeMode = freeMode;
  if (freeMode) return;
  // The 0-based place in the group: level 21 gives 20 % 20 = 0, level 60 gives 59 % 20 = 19.
  PreferenceKeys::crntlevel.Set((level - 1) % LevelGroups::kLevelsPerGroup);
  choice->modename = std::string(LevelGroups::ModeNameOf(level));
}
