#pragma once
// Everything that makes the gameplay city look like one once its ground, streets and blocks
// stand: the paint and the zebra crossings on the streets, trees and lamps along the pavements,
// and the landmarks' dressing with the ornaments (an air ambulance on the hospital, a paraglider
// over the plaza). Only the crossings change where pedestrians may walk; only trunks and lamp
// posts on the pavements are solid.
#include "content/gameplay/CityLayout.h"
#include "platform/engine/Transform.h"

namespace content {

/// Dresses the city built under environment from city.
void DressCity(const CityLayout& city, engine::Transform* environment);

}  // namespace content
