#pragma once
// What makes the city's landmarks recognisable beyond their blocks: an air ambulance on a helipad
// on the hospital's roof, a mast with a red beacon on the tower, a flag at the fire station,
// benches and lamps round the plaza's fountain and along the parks' paths, and a paraglider
// circling over the plaza. It dresses the blocks the city builder made, finding the buildings
// by name, so it follows their sizes; a block it cannot find is left as it is, with a warning.
#include "content/gameplay/CityLayout.h"
#include "platform/engine/Transform.h"

namespace content {

/// Dresses the landmarks of city, whose blocks stand under environment's child "Blocks".
void DressLandmarks(const CityLayout& city, engine::Transform* environment);

}  // namespace content
