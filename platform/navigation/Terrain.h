#pragma once
// A height field over a rectangle: x from the terrain's position to position + size.x, z likewise.
#include "platform/engine/Behaviour.h"

#include <vector>

namespace engine {

/// Ground given as a grid of heights.
class Terrain : public Behaviour {
 public:
  /// Width (x) and length (z) covered, in metres; y is unused.
  Vector3 size{100, 0, 100};

  /// Sets resolution × resolution heights (row by row along z, each row along x), in metres above
  /// the terrain's position; anything else is logged and leaves the terrain flat.
  void SetHeights(int resolution, std::vector<float> heights);
  /// Height of the ground at a world position's x and z, relative to the terrain's position (bilinear;
  /// outside the rectangle the nearest edge is used).
  float SampleHeight(const Vector3& worldPosition) const;
  /// The first enabled terrain on an active object, or null.
  static Terrain* activeTerrain();

  /// Becomes available as the active terrain.
  void OnEnable() override;
  /// Stops being available.
  void OnDisable() override;

 private:
  int resolution_ = 0;
  std::vector<float> heights_;
};

}  // namespace engine
