#pragma once
// Trees and street lamps along the city's pavements, a step in from the kerb. They keep clear of
// the corners (where the crossings land and vehicles turn) and of the side a block's vehicles
// leave by (the fire station's apron, the hospital's bay, the parking lot's way in). Their trunks
// and poles are solid: pedestrians walk round them, and a vehicle that mounts the pavement stops.
#include "content/gameplay/CityLayout.h"
#include "platform/engine/Transform.h"

namespace content {

/// Lines the pavements of city with trees and lamps under parent (a new child "Street furniture").
void FurnishPavements(const CityLayout& city, engine::Transform* parent);

/// A street lamp standing on at (on the pavement), its arm reaching along out (a unit vector on
/// the ground) over the street, under parent.
void StreetLamp(engine::Transform* parent, engine::Vector3 at, engine::Vector3 out);

}  // namespace content
