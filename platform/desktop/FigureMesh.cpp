#include "platform/desktop/FigureMesh.h"

#include "platform/desktop/PrimitiveMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <utility>

namespace desktop {

namespace {
using engine::FigureBone;
using engine::Vector3;
using glm::mat4;
namespace Body = engine::FigureBody;

// How finely a detail level shapes the parts: segments round a limb, round the torso and the
// head's cap pieces, the head's rings and segments, and whether the face and hands are there.
struct Fineness {
  int limb, round, headRings, headSlices;
  bool face;
};
constexpr Fineness kNear{6, 10, 7, 10, true}, kFar{4, 6, 4, 6, false};

// A round part's outline as (radius, height) points from the bottom up; the normals follow the
// outline (outward across it).
PrimitiveMesh Turned(std::initializer_list<std::pair<float, float>> outline, int slices) {
  const std::vector<std::pair<float, float>> p(outline);
  std::vector<ProfilePoint> profile;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& before = p[i == 0 ? 0 : i - 1];
    const auto& after = p[i + 1 < p.size() ? i + 1 : i];
    const float dr = after.first - before.first, dy = after.second - before.second;
    const float length = std::sqrt(dr * dr + dy * dy);
    profile.push_back({p[i].first, p[i].second, length > 0 ? dy / length : 0, length > 0 ? -dr / length : 1});
  }
  PrimitiveMesh mesh;
  mesh.Revolve(profile, slices);
  return mesh;
}

// Part of a sphere of radius, from latitude from to latitude to (degrees, 0 at the equator).
PrimitiveMesh Dome(float radius, float from, float to, int rings, int slices) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(rings)) * engine::Mathf::Deg2Rad;
    profile.push_back({radius * std::cos(a), radius * std::sin(a), std::cos(a), std::sin(a)});
  }
  PrimitiveMesh mesh;
  mesh.Revolve(profile, slices);
  return mesh;
}

// An open band round a part: radius, from height y0 to y1.
PrimitiveMesh Band(float radius, float y0, float y1, int slices) {
  PrimitiveMesh mesh;
  mesh.Revolve({{radius, y0, 1, 0}, {radius, y1, 1, 0}}, slices);
  return mesh;
}

PrimitiveMesh Box(Vector3 size) {
  PrimitiveMesh mesh;
  mesh.AddBox(engine::Vec3::zero, size);
  return mesh;
}

mat4 At(Vector3 offset, Vector3 scale = engine::Vec3::one, float tiltX = 0, float tiltZ = 0) {
  mat4 m = glm::translate(mat4(1.0f), offset);
  m = glm::rotate(m, tiltZ * engine::Mathf::Deg2Rad, {0, 0, 1});
  m = glm::rotate(m, tiltX * engine::Mathf::Deg2Rad, {1, 0, 0});
  return glm::scale(m, scale);
}

// Adds part, placed in its bone's frame by place (which keeps its handedness), hanging on bone and
// taking colour; its triangles face outwards, so that back faces can be skipped.
void Add(FigureMesh& mesh, PrimitiveMesh part, FigureBone bone, FigureColour colour, const mat4& place) {
  part.FaceOutwards();
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(place)));
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const MeshVertex& v : part.vertices)
    mesh.vertices.push_back({Vector3(place * glm::vec4(v.position, 1.0f)), glm::normalize(normals * v.normal),
                             static_cast<float>(bone), static_cast<float>(colour)});
  for (uint32_t i : part.indices) mesh.indices.push_back(base + i);
}

// The same part on both sides: bone for the left, the next bone but one for the right.
void Both(FigureMesh& mesh, const PrimitiveMesh& part, FigureBone left, FigureColour colour, const mat4& place) {
  Add(mesh, part, left, colour, place);
  Add(mesh, part, static_cast<FigureBone>(static_cast<int>(left) + 2), colour, place);
}

// The head's centre in its bone's frame, and the squash of the skull.
const Vector3 kHead{0, Body::kHeadCentre, 0};
const Vector3 kSkull{0.88f, 1.05f, 0.95f};
// The torso's squash (wider than deep).
const Vector3 kTorso{1.35f, 1, 0.78f};

void AddBody(FigureMesh& m, const Fineness& f) {
  using C = FigureColour;
  // Pelvis and torso.
  Add(m, Turned({{0, -0.075f}, {0.07f, -0.05f}, {0.082f, 0}, {0.075f, 0.07f}, {0, 0.075f}}, f.round), FigureBone::Hips,
      C::Trousers, At({0, 0, 0}, {1.25f, 1, 0.85f}));
  Add(m,
      Turned({{0, -0.01f}, {0.072f, 0}, {0.078f, 0.07f}, {0.092f, 0.175f}, {0.085f, 0.205f}, {0.055f, 0.228f},
              {0, 0.235f}},
             f.round),
      FigureBone::Chest, C::Shirt, At({0, 0, 0}, kTorso));
  // Head, and close by the neck, nose and eyes.
  Add(m, Dome(Body::kHeadRadius, -90, 90, f.headRings, f.headSlices), FigureBone::Head, C::Skin, At(kHead, kSkull));
  if (f.face) {
    Add(m, Turned({{0.024f, 0.2f}, {0.023f, 0.26f}}, f.limb), FigureBone::Chest, C::Skin, At({0, 0, 0}));
    Add(m, Box({0.018f, 0.024f, 0.02f}), FigureBone::Head, C::Skin, At({0, 0.078f, 0.058f}));
    for (float side : {-1.0f, 1.0f}) {
      PrimitiveMesh eye;
      eye.AddQuad({0, 0, 0}, {0.007f, 0, 0}, {0, 0.005f, 0}, engine::Vec3::forward);
      Add(m, eye, FigureBone::Head, C::Eyes, At({side * 0.022f, 0.095f, 0.059f}));
    }
  }
  // Arms: sleeves, forearms and hands.
  Both(m, Turned({{0, -0.175f}, {0.024f, -0.165f}, {0.03f, -0.04f}, {0.03f, 0.012f}, {0, 0.018f}}, f.limb),
       FigureBone::UpperArmL, C::Shirt, At({0, 0, 0}));
  Both(m, Turned({{0, -Body::kForearm - 0.005f}, {0.02f, -Body::kForearm}, {0.027f, -0.01f}, {0, 0.015f}}, f.limb),
       FigureBone::ForearmL, C::Skin, At({0, 0, 0}));
  if (f.face)
    Both(m, Dome(0.5f, -90, 90, 4, f.limb), FigureBone::ForearmL, C::Skin,
         At({0, -Body::kForearm - Body::kHand * 0.45f, 0.004f}, {0.034f, Body::kHand * 1.1f, 0.05f}));
  // Legs: thighs, shins down to the ankle, shoes.
  Both(m, Turned({{0, -Body::kThigh - 0.01f}, {0.037f, -Body::kThigh}, {0.05f, -0.05f}, {0.045f, 0.03f}, {0, 0.04f}},
                 f.limb),
       FigureBone::ThighL, C::Trousers, At({0, 0, 0}));
  Both(m, Turned({{0, -Body::kShin - 0.01f}, {0.026f, -Body::kShin}, {0.037f, -0.08f}, {0.035f, 0}, {0, 0.02f}}, f.limb),
       FigureBone::ShinL, C::Trousers, At({0, 0, 0}));
  Both(m, Box({0.055f, Body::kAnkle + 0.012f, 0.13f}), FigureBone::ShinL, C::Shoes,
       At({0, -Body::kShin - Body::kAnkle * 0.5f + 0.006f, 0.035f}));
}

// Hair over the crown and the back of the head, leaving the face free.
void AddShortHair(FigureMesh& m, const Fineness& f) {
  Add(m, Dome(Body::kHeadRadius * 1.08f, -15, 90, f.headRings - 2, f.headSlices), FigureBone::Head, FigureColour::Hair,
      At(kHead + Vector3{0, 0.004f, -0.004f}, kSkull, -30));
}

void AddPieces(FigureMesh& m, FigurePiece piece, const Fineness& f) {
  using C = FigureColour;
  switch (piece) {
    case FigurePiece::Body:
      AddBody(m, f);
      break;
    case FigurePiece::ShortHair:
      AddShortHair(m, f);
      break;
    case FigurePiece::LongHair:
      AddShortHair(m, f);
      Add(m, Box({0.11f, 0.13f, 0.04f}), FigureBone::Head, C::Hair, At({0, 0.04f, -0.042f}, engine::Vec3::one, -8));
      break;
    case FigurePiece::Cap:
      Add(m, Dome(Body::kHeadRadius * 1.12f, 5, 90, f.headRings - 3, f.headSlices), FigureBone::Head, C::Headwear,
          At(kHead + Vector3{0, 0.012f, -0.002f}, {0.95f, 0.75f, 1.0f}));
      Add(m, Box({0.1f, 0.008f, 0.06f}), FigureBone::Head, C::Headwear, At({0, 0.106f, 0.07f}, engine::Vec3::one, 12));
      break;
    case FigurePiece::HardHat:
      Add(m, Dome(Body::kHeadRadius * 1.2f, 0, 90, f.headRings - 3, f.round), FigureBone::Head, C::Headwear,
          At(kHead + Vector3{0, 0.014f, 0}, {0.95f, 0.9f, 1.05f}));
      Add(m, Turned({{0, 0}, {0.082f, 0}, {0.082f, 0.008f}, {0, 0.008f}}, f.round), FigureBone::Head, C::Headwear,
          At(kHead + Vector3{0, 0.012f, 0.004f}, {0.95f, 1, 1.08f}));
      break;
    case FigurePiece::Apron:
      Add(m, Box({0.11f, 0.12f, 0.01f}), FigureBone::Chest, C::Garment, At({0, 0.12f, 0.072f}));
      Add(m, Box({0.18f, 0.25f, 0.012f}), FigureBone::Hips, C::Garment, At({0, -0.06f, 0.078f}));
      for (float side : {-1.0f, 1.0f})
        Add(m, Box({0.01f, 0.06f, 0.01f}), FigureBone::Chest, C::Garment, At({side * 0.045f, 0.205f, 0.062f}));
      break;
    case FigurePiece::Vest:
      Add(m, Turned({{0.084f, 0.01f}, {0.09f, 0.07f}, {0.1f, 0.175f}, {0.09f, 0.205f}}, f.round),
          FigureBone::Chest, C::Garment, At({0, 0, 0}, kTorso));
      for (float y : {0.07f, 0.13f})
        Add(m, Band(0.1f, y, y + 0.018f, f.round), FigureBone::Chest, C::Trim, At({0, 0, 0}, kTorso));
      break;
    case FigurePiece::Bag:
      Add(m, Box({0.035f, 0.11f, 0.13f}), FigureBone::Hips, C::Garment, At({0.115f, -0.03f, 0.01f}));
      Add(m, Box({0.016f, 0.3f, 0.008f}), FigureBone::Chest, C::Garment, At({0, 0.11f, 0.074f}, engine::Vec3::one, 0, 38));
      break;
    case FigurePiece::Stripes:
      Add(m, Band(0.094f, 0.1f, 0.125f, f.round), FigureBone::Chest, C::Trim, At({0, 0, 0}, kTorso));
      Both(m, Band(0.033f, -0.07f, -0.05f, f.limb), FigureBone::UpperArmL, C::Trim, At({0, 0, 0}));
      Both(m, Band(0.04f, -0.12f, -0.095f, f.limb), FigureBone::ShinL, C::Trim, At({0, 0, 0}));
      break;
  }
}
}  // namespace

FigureMesh FigureMesh::Build(FigurePiece piece, FigureDetail detail) {
  FigureMesh mesh;
  AddPieces(mesh, piece, detail == FigureDetail::Near ? kNear : kFar);
  return mesh;
}

}  // namespace desktop
