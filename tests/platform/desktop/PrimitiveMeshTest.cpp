// The generated shapes: their extent, normals that are unit length and point outwards, and
// triangles wound anticlockwise as seen from outside (so closed shapes can skip their back faces).
#include "platform/desktop/PrimitiveMesh.h"

#include <gtest/gtest.h>

namespace {

using desktop::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Vector3;

TEST(PrimitiveMesh, EveryShapeHasItsSizeAndOutwardUnitNormalsAtEveryDetail) {
  struct Case {
    PrimitiveType type;
    Vector3 extent;  // full size along x, y, z
  };
  for (int detail = 0; detail < PrimitiveMesh::kDetails; ++detail) {
    for (const Case& c : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                          Case{PrimitiveType::Capsule, {1, 2, 1}}, Case{PrimitiveType::Cylinder, {1, 2, 1}},
                          Case{PrimitiveType::Plane, {10, 0, 10}}, Case{PrimitiveType::Quad, {1, 1, 0}}}) {
      SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.type) << ", detail " << detail);
      const PrimitiveMesh mesh = PrimitiveMesh::Build(c.type, detail);
      ASSERT_FALSE(mesh.indices.empty());
      ASSERT_EQ(mesh.indices.size() % 3, 0u);
      for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());

      Vector3 lo{1e9f}, hi{-1e9f};
      for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // Outwards: away from the centre line of round shapes, away from the centre of boxes.
        const bool round = c.type == PrimitiveType::Capsule || c.type == PrimitiveType::Cylinder;
        const float halfStraight = c.type == PrimitiveType::Capsule ? 0.5f : 1.0f;
        const Vector3 centre = round ? Vector3{0, glm::clamp(v.position.y, -halfStraight, halfStraight), 0} : Vector3{0};
        if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
          EXPECT_GE(glm::dot(v.normal, v.position - centre), -1e-4f);
        }
      }
      int wrong = 0;
      for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const auto& a = mesh.vertices[mesh.indices[t]];
        const auto& b = mesh.vertices[mesh.indices[t + 1]];
        const auto& d = mesh.vertices[mesh.indices[t + 2]];
        const Vector3 facing = glm::cross(b.position - a.position, d.position - a.position);
        if (glm::length(facing) > 1e-9f && glm::dot(facing, a.normal + b.normal + d.normal) <= 0) ++wrong;
      }
      EXPECT_EQ(wrong, 0);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis] - lo[axis], c.extent[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(hi[axis] + lo[axis], 0.0f, 1e-4f) << "axis " << axis;  // centred
      }
    }
  }
  // Coarser levels are much lighter.
  EXPECT_LT(PrimitiveMesh::Build(PrimitiveType::Sphere, PrimitiveMesh::kDetails - 1).indices.size(),
            PrimitiveMesh::Build(PrimitiveType::Sphere).indices.size() / 4);
  EXPECT_EQ(PrimitiveMesh::Build(PrimitiveType::Plane).vertices[0].normal, (Vector3{0, 1, 0}));
  EXPECT_EQ(PrimitiveMesh::Build(PrimitiveType::Quad).vertices[0].normal, (Vector3{0, 0, -1}));
}

}  // namespace
