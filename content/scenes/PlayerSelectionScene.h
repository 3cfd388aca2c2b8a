#pragma once
// The two vehicle-selection scenes: the family's vehicles from the vehicle table, one at a time
// on a turning stand, with their bars, the coin balance, buying and play.

namespace content {

/// Builds the fire-truck "PlayerSelection" scene.
void BuildPlayerSelectionScene();
/// Builds the ambulance "PlayerSelection_Amb" scene.
void BuildPlayerSelectionAmbScene();

}  // namespace content
