#pragma once
// The physics layer every pedestrian body is on: neighbours are recognised by it, and queries that
// look for pedestrians mask with it.

namespace crowd {

/// The index of the layer "Gajos", naming the first free content layer (8 and up) on first use.
int GajosLayer();

}  // namespace crowd
