/*
 * Builds shapes from two generators: flat rectangles, and a profile turned about the y axis. Both
 * append to the mesh and offset their indices by the vertices already there, so several calls can
 * make up one shape. Neither takes care over winding, so Build runs FaceOutwards last to settle it
 * from the normals.
 */
#include "platform/desktop/PrimitiveMesh.h"

#include <cmath>
#include <utility>

namespace desktop {

using engine::Vector3;

namespace {
// Per level of detail: segments around the y axis of round shapes, and of a half circle in a
// round profile.
constexpr int kSlices[PrimitiveMesh::kDetails] = {24, 12, 8};
constexpr int kArcSteps[PrimitiveMesh::kDetails] = {12, 6, 4};
constexpr float kRadius = 0.5f;

// A quarter or half circle of the given radius about (0, centreY), from angle `from` to `to`
// (radians, 0 at the equator, positive upwards), in steps segments.
void AddArc(std::vector<ProfilePoint>& out, float centreY, float from, float to, int steps) {
  // Both ends are included, so steps segments give steps + 1 points; steps must be above 0.
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const float nr = std::cos(a), ny = std::sin(a);
    out.push_back({kRadius * nr, centreY + kRadius * ny, nr, ny});
  }
}
}  // namespace

void PrimitiveMesh::AddQuad(Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
  const auto base = static_cast<uint32_t>(vertices.size());
  for (Vector3 corner : {centre - u - v, centre + u - v, centre + u + v, centre - u + v})
    vertices.push_back({corner, normal});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void PrimitiveMesh::AddBox(Vector3 centre, Vector3 size) {
  for (Vector3 n : {engine::Vec3::right, engine::Vec3::left, engine::Vec3::up, engine::Vec3::down,
                    engine::Vec3::forward, engine::Vec3::back}) {
    // u must not be parallel to n, or the cross product below would be zero and the face would
    // collapse; hence another axis for top and bottom.
    const Vector3 u = std::fabs(n.y) > 0.5f ? engine::Vec3::right : engine::Vec3::up;
    // The products work per component: for size (2, 4, 6) the right face sits 1 out from the
    // centre, with half sides of 3 along z and 2 along y.
    AddQuad(centre + n * size * 0.5f, glm::cross(n, u) * size * 0.5f, u * size * 0.5f, n);
  }
}

void PrimitiveMesh::Revolve(const std::vector<ProfilePoint>& profile, int slices) {
  const auto base = static_cast<uint32_t>(vertices.size());
  const auto n = static_cast<uint32_t>(slices);
  for (const ProfilePoint& p : profile) {
    for (uint32_t s = 0; s < n; ++s) {
      const float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(n);
      const float c = std::cos(a), sn = std::sin(a);
      vertices.push_back({{p.r * c, p.y, p.r * sn}, {p.nr * c, p.ny, p.nr * sn}});
    }
  }
  for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (uint32_t s = 0; s < n; ++s) {
      // The last segment joins back to the ring's first vertex, so no seam vertices are doubled.
      const uint32_t next = (s + 1) % n;
      const uint32_t a = base + ring * n + s, b = base + ring * n + next;
      const uint32_t c = a + n, d = b + n;
      // Where a ring has radius 0, as in the middle of a cylinder's cap, one triangle of each pair
      // has no area.
      for (uint32_t i : {a, c, b, b, c, d}) indices.push_back(i);
    }
  }
}

void PrimitiveMesh::FaceOutwards() {
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const MeshVertex& a = vertices[indices[t]];
    const MeshVertex& b = vertices[indices[t + 1]];
    const MeshVertex& c = vertices[indices[t + 2]];
    const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two corners reverses the winding; summing the three normals lets smooth-shaded
    // corners decide together.
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(indices[t + 1], indices[t + 2]);
  }
}

PrimitiveMesh PrimitiveMesh::Build(engine::PrimitiveType type, int detail) {
  using engine::PrimitiveType;
  constexpr float kHalfPi = engine::Mathf::PI / 2;
  // detail indexes both tables directly, so it must lie between 0 and kDetails - 1.
  const int slices = kSlices[detail], quarter = kArcSteps[detail] / 2;
  PrimitiveMesh mesh;
  switch (type) {
    case PrimitiveType::Cube:
      mesh.AddBox(engine::Vec3::zero, engine::Vec3::one);
      break;
    case PrimitiveType::Sphere: {
      std::vector<ProfilePoint> profile;
      AddArc(profile, 0, -kHalfPi, 0, quarter);
      profile.pop_back();  // the equator is the first point of the upper quarter
      AddArc(profile, 0, 0, kHalfPi, quarter);
      // At detail 0 the profile has 6 + 7 = 13 points, giving 13 × 24 = 312 vertices and 12 × 24 ×
      // 2 = 576 triangles.
      mesh.Revolve(profile, slices);
      break;
    }
    case PrimitiveType::Capsule: {
      // Two half spheres whose equators, 1 apart, make the straight side between them.
      std::vector<ProfilePoint> profile;
      AddArc(profile, -0.5f, -kHalfPi, 0, quarter);
      AddArc(profile, 0.5f, 0, kHalfPi, quarter);
      mesh.Revolve(profile, slices);
      break;
    }
    case PrimitiveType::Cylinder:
      // Caps and side are turned separately so that each rim has two rings of vertices, one with
      // the cap's normal and one with the side's; sharing them would shade the edge as if it were
      // rounded.
      mesh.Revolve({{0, -1, 0, -1}, {kRadius, -1, 0, -1}}, slices);
      mesh.Revolve({{kRadius, -1, 1, 0}, {kRadius, 1, 1, 0}}, slices);
      mesh.Revolve({{kRadius, 1, 0, 1}, {0, 1, 0, 1}}, slices);
      break;
    case PrimitiveType::Plane:
      mesh.AddQuad(engine::Vec3::zero, {5, 0, 0}, {0, 0, 5}, engine::Vec3::up);
      break;
    case PrimitiveType::Quad:
      mesh.AddQuad(engine::Vec3::zero, {0.5f, 0, 0}, {0, 0.5f, 0}, engine::Vec3::back);
      break;
  }
  mesh.FaceOutwards();
  return mesh;
}

}  // namespace desktop
