#pragma once
// What a gameplay scene sounds like besides its vehicles (whose engines the vehicle factory gives
// their own sound): the background music, the win and lose stings and the clock's warning under
// "SFXController", each an object that sounds while it is active, and the listener on the camera
// that positioned sounds are heard from.
#include "game/Tarro_GameController.h"

namespace content {

/// Builds "SFXController" with "GamePlayBG-1" (a calm loop, the level choosing which, playing from
/// the start), "LevelCompleteSFX", "LevelFailedSFX" and "CountDown" (waiting inactive) into the
/// controller's SFX_Elements, puts the audio listener on the controller's camera (dravoCam), and returns
/// "SFXController".
engine::Transform* BuildGamePlaySounds(Tarro_GameController& c);

}  // namespace content
