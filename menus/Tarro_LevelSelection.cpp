/*
 * Configures the shared level-selection screen with the fire-truck keys and 60 playable levels,
 * three groups of twenty.
 */
#include "menus/Tarro_LevelSelection.h"

#include "progress/PreferenceKeys.h"

namespace {
constexpr int kPlayableLevels = 60;
}  // namespace

// The key order matters: completed(0), completed(1) and completed(2) in the header follow it.
Tarro_LevelSelection::Tarro_LevelSelection()
    : LevelSelectionScreen(Family{&Instance,
                                  &isFreeMode,
                                  {PreferenceKeys::truckf20completed, PreferenceKeys::truckf40completed,
                                   PreferenceKeys::truckf60completed},
                                  true},
                           kPlayableLevels) {}
