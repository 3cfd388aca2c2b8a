/*
 * Keeps a square grid of heights, interpolates between them on request, and registers the terrain
 * with the navigation system while it is enabled.
 */
#include "platform/navigation/Terrain.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/navigation/NavigationSystem.h"

namespace engine {

void Terrain::SetHeights(int resolution, std::vector<float> heights) {
  if (resolution < 2 || heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution)) {
    Debug::LogError(Str("Terrain heights need resolution x resolution values with a resolution of at least 2; got ",
                        static_cast<int>(heights.size()), " for ", resolution));
    // With resolution 0, SampleHeight returns 0 before it can index the emptied grid.
    resolution_ = 0;
    heights_.clear();
    return;
  }
  resolution_ = resolution;
  heights_ = std::move(heights);
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
  if (resolution_ < 2 || size.x <= 0 || size.z <= 0) return 0;
  // Only the position is subtracted, so the transform's rotation and scale have no effect.
  const Vector3 local = worldPosition - transform()->position();
  const float last = static_cast<float>(resolution_ - 1);
  const float gx = Mathf::Clamp01(local.x / size.x) * last;
  const float gz = Mathf::Clamp01(local.z / size.z) * last;
  // Stopping at resolution - 2 keeps x0 + 1 inside the grid: with 5 samples a side, the far edge
  // has gx 4, x0 3 and fx 1.
  const int x0 = std::min(static_cast<int>(gx), resolution_ - 2);
  const int z0 = std::min(static_cast<int>(gz), resolution_ - 2);
  const float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
  auto at = [&](int x, int z) { return heights_[static_cast<size_t>(z) * static_cast<size_t>(resolution_) + static_cast<size_t>(x)]; };
  const float near = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * fx;
  const float far = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * fx;
  // The object's own y is not added, so the result is the height above its position.
  return near + (far - near) * fz;
}

Terrain* Terrain::activeTerrain() { return NavigationSystem::Get().activeTerrain(); }

void Terrain::OnEnable() { NavigationSystem::Get().AddTerrain(this); }

void Terrain::OnDisable() { NavigationSystem::Get().RemoveTerrain(this); }

}  // namespace engine
