#pragma once
// What the gameplay HUD adds for finding the way and clearing it: the guidance arrow under the
// level's instruction and the minimap at the top left (the city's streets, the vehicle, the
// objective), steered through the level by an ObjectiveGuidance; the "Siren" button at the bottom
// right beside the pedals, which with the J key switches the siren of the vehicle in use; and the
// "Arrow and map" switch in the controls panel.
#include "content/gameplay/GamePlayHud.h"
#include "platform/engine/GameObject.h"
#include "platform/hud/Guidance.h"
#include "platform/traffic/StreetLayout.h"

namespace content {

/// Builds them on hud's canvas, the map drawing streets; the steering components go on controller
/// (the level controller's object). Returns the guidance.
engine::Guidance* BuildGamePlayGuidance(const GamePlayHud& hud, const vehicle::StreetLayout& streets,
                                        engine::GameObject* controller);

}  // namespace content
