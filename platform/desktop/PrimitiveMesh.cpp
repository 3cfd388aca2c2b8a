#include "platform/desktop/PrimitiveMesh.h"

#include <cmath>
#include <utility>

namespace desktop {

using engine::Vector3;

namespace {
constexpr int kSlices = 24;        // segments around the y axis of round shapes
constexpr int kArcSteps = 12;      // segments of a half circle in a round profile
constexpr float kRadius = 0.5f;

// A point of a shape's profile in the (radius, y) half plane, with its normal there.
struct ProfilePoint {
  float r, y, nr, ny;
};

// A flat rectangle centre ± u ± v facing normal.
void AddQuad(PrimitiveMesh& mesh, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (Vector3 corner : {centre - u - v, centre + u - v, centre + u + v, centre - u + v})
    mesh.vertices.push_back({corner, normal});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// Turns a profile about the y axis: one ring of vertices per point, rings joined in order.
void Revolve(PrimitiveMesh& mesh, const std::vector<ProfilePoint>& profile) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const ProfilePoint& p : profile) {
    for (int s = 0; s < kSlices; ++s) {
      const float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / kSlices;
      const float c = std::cos(a), sn = std::sin(a);
      mesh.vertices.push_back({{p.r * c, p.y, p.r * sn}, {p.nr * c, p.ny, p.nr * sn}});
    }
  }
  for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (uint32_t s = 0; s < kSlices; ++s) {
      const uint32_t next = (s + 1) % kSlices;
      const uint32_t a = base + ring * kSlices + s, b = base + ring * kSlices + next;
      const uint32_t c = a + kSlices, d = b + kSlices;
      for (uint32_t i : {a, c, b, b, c, d}) mesh.indices.push_back(i);
    }
  }
}

// Winds every triangle anticlockwise as seen from the side its normals face, so that the back
// faces of closed shapes can be skipped when drawing.
void FaceOutwards(PrimitiveMesh& mesh) {
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  }
}

// A quarter or half circle of the given radius about (0, centreY), from angle `from` to `to`
// (radians, 0 at the equator, positive upwards).
void AddArc(std::vector<ProfilePoint>& out, float centreY, float from, float to) {
  for (int i = 0; i <= kArcSteps / 2; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / (kArcSteps / 2);
    const float nr = std::cos(a), ny = std::sin(a);
    out.push_back({kRadius * nr, centreY + kRadius * ny, nr, ny});
  }
}
}  // namespace

PrimitiveMesh PrimitiveMesh::Build(engine::PrimitiveType type) {
  using engine::PrimitiveType;
  constexpr float kHalfPi = engine::Mathf::PI / 2;
  PrimitiveMesh mesh;
  switch (type) {
    case PrimitiveType::Cube:
      for (Vector3 n : {engine::Vec3::right, engine::Vec3::left, engine::Vec3::up, engine::Vec3::down,
                        engine::Vec3::forward, engine::Vec3::back}) {
        const Vector3 u = std::fabs(n.y) > 0.5f ? engine::Vec3::right : engine::Vec3::up;
        AddQuad(mesh, n * 0.5f, glm::cross(n, u) * 0.5f, u * 0.5f, n);
      }
      break;
    case PrimitiveType::Sphere: {
      std::vector<ProfilePoint> profile;
      AddArc(profile, 0, -kHalfPi, 0);
      profile.pop_back();  // the equator is the first point of the upper quarter
      AddArc(profile, 0, 0, kHalfPi);
      Revolve(mesh, profile);
      break;
    }
    case PrimitiveType::Capsule: {
      // Two half spheres whose equators, 1 apart, make the straight side between them.
      std::vector<ProfilePoint> profile;
      AddArc(profile, -0.5f, -kHalfPi, 0);
      AddArc(profile, 0.5f, 0, kHalfPi);
      Revolve(mesh, profile);
      break;
    }
    case PrimitiveType::Cylinder:
      Revolve(mesh, {{0, -1, 0, -1}, {kRadius, -1, 0, -1}});
      Revolve(mesh, {{kRadius, -1, 1, 0}, {kRadius, 1, 1, 0}});
      Revolve(mesh, {{kRadius, 1, 0, 1}, {0, 1, 0, 1}});
      break;
    case PrimitiveType::Plane:
      AddQuad(mesh, engine::Vec3::zero, {5, 0, 0}, {0, 0, 5}, engine::Vec3::up);
      break;
    case PrimitiveType::Quad:
      AddQuad(mesh, engine::Vec3::zero, {0.5f, 0, 0}, {0, 0.5f, 0}, engine::Vec3::back);
      break;
  }
  FaceOutwards(mesh);
  return mesh;
}

}  // namespace desktop
