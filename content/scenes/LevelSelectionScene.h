#pragma once
// The two level-selection scenes: the mode panel (career or free), the three group tabs and the
// group panels of twenty level buttons, and the loading screen.

namespace content {

/// Builds the fire-truck "LevelSelection" scene.
void BuildLevelSelectionScene();
/// Builds the ambulance "LevelSelection_Amb" scene.
void BuildLevelSelectionAmbScene();

}  // namespace content
