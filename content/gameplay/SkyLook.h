#pragma once
// Puts a time of day and a weather on a gameplay scene's sun: the directional light's direction,
// colour and strength and the engine::Atmosphere beside it (sky light, sky colours, rain, wet
// ground, haze), with cloud dimming the sun and greying the sky. At a time whose lamps are lit,
// a LampLighter on the sun switches the lamps and vehicle lights on once the scene has started.
#include "content/gameplay/SkyTable.h"
#include "platform/engine/GameObject.h"

namespace content {

/// Dresses sun (which carries the scene's directional light) in the look of time and weather.
void DressSky(engine::GameObject* sun, const SkyTable::Time& time, const SkyTable::Weather& weather);

}  // namespace content
