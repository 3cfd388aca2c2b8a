#pragma once
// How a city building looks beyond its block: rows of glass panes round every floor (a few of them
// lit warm, as rooms with their lights on), the piers between the panes, and the plant that stands
// on a flat roof. Drawn only: nothing here collides or takes part in the navigation bake.
#include "platform/engine/Color.h"
#include "platform/engine/Transform.h"

namespace content {

/// Dresses the building standing on at (the middle of its foot) with size (width, height, depth)
/// and facade colour facade, under parent. The dressing depends only on the building's place and
/// size, so every run dresses it alike.
void DressBuilding(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size, engine::Color facade);

}  // namespace content
