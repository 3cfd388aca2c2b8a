#pragma once
// The driving part of the gameplay HUD: the vehicle package's on-screen controls (arrows, wheel
// or tilt indicator at the lower left, pedals and handbrake at the lower right, the gear selector
// above them with the manual gearbox), which the level controller switches as "PlayerControl"
// says, and the dashboard at the bottom middle with the speed (negative in reverse) and the gear.
#include "content/gameplay/GamePlayHud.h"
#include "platform/engine/Transform.h"

namespace content {

/// Builds the touch controls under canvas ("Touch Controls"), showing the gear selector when the
/// stored gearbox is the manual one, and fills hud.touchControls and hud.touchRoot; builds the
/// dashboard under overlay ("Dashboard/Speed", "Dashboard/Gear").
void BuildDrivingHud(GamePlayHud& hud, engine::Transform* canvas, engine::Transform* overlay);

}  // namespace content
