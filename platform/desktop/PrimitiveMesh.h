#pragma once
// Triangle meshes of the engine's primitive shapes, generated in code, in the sizes the game's
// scenes were laid out with: cube 1 × 1 × 1, sphere of diameter 1, capsule and cylinder 2 high
// and 1 across (along y), plane 10 × 10 facing up, quad 1 × 1 facing −z. All are centred. Round
// shapes come in several levels of detail, for drawing them smaller on the screen with fewer
// triangles.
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

/// A point of a round shape's profile in the (radius, y) half plane, with its normal there.
struct ProfilePoint {
  float r, y, nr, ny;
};

/// An indexed triangle list.
struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  /// Levels of detail: 0 is the finest; each one after has fewer segments round the round shapes.
  static constexpr int kDetails = 3;
  /// The mesh of a primitive shape at a level of detail (the same for every level of flat shapes).
  static PrimitiveMesh Build(engine::PrimitiveType type, int detail = 0);

  /// Adds a flat rectangle centre ± u ± v facing normal.
  void AddQuad(engine::Vector3 centre, engine::Vector3 u, engine::Vector3 v, engine::Vector3 normal);
  /// Adds a box of size centred at centre, its faces flat.
  void AddBox(engine::Vector3 centre, engine::Vector3 size);
  /// Adds profile turned about the y axis in slices segments: one ring per point, rings joined in order.
  void Revolve(const std::vector<ProfilePoint>& profile, int slices);
  /// Winds every triangle anticlockwise as seen from the side its normals face, so that the back
  /// faces of closed shapes can be skipped when drawing.
  void FaceOutwards();
};

}  // namespace desktop
