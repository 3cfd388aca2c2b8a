#pragma once
// The paint on the city's streets. Traffic keeps to the right on two lanes each way: a double
// centre line and dashed lane lines run along each stretch between two junctions, a stop line
// stands across the lanes coming in to each junction, and zebra crossings join the pavements that
// face each other across an inner street beside every junction. The crossings are the only part
// of a street marked walkable, so pedestrians cross there and nowhere else.
#include "content/gameplay/CityLayout.h"
#include "platform/engine/Transform.h"

namespace content {

/// Paints the streets of city under parent (a new child "Road markings").
void PaintStreets(const CityLayout& city, engine::Transform* parent);

}  // namespace content
