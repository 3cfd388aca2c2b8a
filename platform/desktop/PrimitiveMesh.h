#pragma once
// Triangle meshes of the engine's primitive shapes, generated in code, in the sizes the game's
// scenes were laid out with: cube 1 × 1 × 1, sphere of diameter 1, capsule and cylinder 2 high
// and 1 across (along y), plane 10 × 10 facing up, quad 1 × 1 facing −z. All are centred.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <vector>

namespace desktop {

/// One corner of a triangle: position and outward normal in the shape's local space.
struct MeshVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
};

/// An indexed triangle list.
struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  /// The mesh of a primitive shape.
  static PrimitiveMesh Build(engine::PrimitiveType type);
};

}  // namespace desktop
