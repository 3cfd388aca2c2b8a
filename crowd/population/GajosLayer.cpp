/*
 * Looks up the pedestrians' layer by name and, when it is not defined yet, claims an unnamed one
 * for it.
 */
#include "crowd/population/GajosLayer.h"

#include "platform/engine/Debug.h"
#include "platform/physics/LayerMask.h"

namespace crowd {

namespace {
constexpr const char* kName = "Gajos";
// Layers below this one are the engine's own.
constexpr int kFirstContentLayer = 8;
}  // namespace

int GajosLayer() {
  if (const int layer = engine::LayerMask::NameToLayer(kName); layer >= 0) return layer;
  // If 8 and 9 are named and 10 is free, 10 takes the name and later calls find it above.
  for (int layer = kFirstContentLayer; layer < engine::LayerMask::kLayerCount; ++layer)
    if (engine::LayerMask::LayerToName(layer).empty() && engine::LayerMask::DefineLayer(layer, kName)) return layer;
  engine::Debug::LogError("Crowd: every content layer is named; pedestrians stay on the default layer");
  return 0;
}

}  // namespace crowd
