#pragma once
// The two gameplay scenes, GamePlay_Fire and GamePlay_Ambulance: one shared city, the mode's
// vehicles under "Player", every level of the mode's table (only the chosen one is kept when the
// level starts), the camera rig, the sounds, the user interface and the level controller.
#include "content/gameplay/GamePlayContent.h"

namespace content {

/// Builds the gameplay scene of mode (0 fire truck, 1 ambulance) from content. When content has
/// faults they are logged and the city is built without levels.
void BuildGamePlayScene(const GamePlayContent& content, int mode);
/// GamePlay_Fire from the shipped tables.
void BuildGamePlayFireScene();
/// GamePlay_Ambulance from the shipped tables.
void BuildGamePlayAmbulanceScene();

}  // namespace content
