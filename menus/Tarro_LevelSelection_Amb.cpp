/*
 * Configures the shared level-selection screen for the ambulances with 11 playable levels; its own
 * Instance and isFreeMode keep its state apart from the fire-truck screen's.
 */
#include "menus/Tarro_LevelSelection_Amb.h"

#include "progress/PreferenceKeys.h"

namespace {
constexpr int kPlayableLevels = 11;
}  // namespace

Tarro_LevelSelection_Amb::Tarro_LevelSelection_Amb()
    : LevelSelectionScreen(
          Family{&Instance,
                 &isFreeMode,
                 {PreferenceKeys::Amb_f20completed, PreferenceKeys::Amb_f40completed, PreferenceKeys::Amb_f60completed},
                 false},
          kPlayableLevels) {}

// The main menu's Start sets this key back to 0.
void Tarro_LevelSelection_Amb::givedatause(int index) { PreferenceKeys::modetype.Set(index); }
