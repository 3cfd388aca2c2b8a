#include "content/gameplay/Landmarks.h"

#include "content/gameplay/StreetFurniture.h"
#include "content/scenes/Ornaments.h"
#include "content/scenes/Shapes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kMetal{0.7f, 0.7f, 0.72f, 1};
const Color kBeacon{1.6f, 0.15f, 0.1f, 1};  // brighter than full red, so it glows against the sky
const Color kFlag{0.85f, 0.12f, 0.1f, 1};
const Color kWood{0.5f, 0.34f, 0.2f, 1};
const Color kIron{0.18f, 0.19f, 0.2f, 1};

// The helipad's share of the roof's depth, and its gap from the roof's edge.
constexpr float kPadShare = 0.6f, kPadEdge = 0.8f;
// The tower's mast.
constexpr float kMastHeight = 14;
// Benches round the fountain, at this radius; along each park path, this far from the middle.
constexpr int kFountainBenches = 8;
constexpr float kFountainRadius = 10.5f, kParkBench = 9, kParkPathHalf = 1.5f;

// A block built by the city builder, by its place in the plan (row by row from the north).
Transform* Block(const CityLayout& city, Transform* environment, int col, int row) {
  Transform* blocks = environment->Find("Blocks");
  const int index = row * city.blocks + col;
  return blocks && index < blocks->childCount() ? blocks->GetChild(index) : nullptr;
}

// The first child of block named name, or null with a warning.
Transform* Part(Transform* block, const char* name, const char* landmark) {
  Transform* part = block ? block->Find(name) : nullptr;
  if (!part) engine::Debug::LogWarning(engine::Str("City: the ", landmark, " has no \"", name, "\"; left undressed"));
  return part;
}

// The top of a box part: the middle of its roof, and its width and depth.
Vector3 RoofOf(const Transform* part, float& width, float& depth) {
  const Vector3 scale = part->localScale();
  width = scale.x;
  depth = scale.z;
  return part->localPosition() + Vector3{0, scale.y * 0.5f, 0};
}

// A helipad with the air ambulance on it at the east end of the hospital's roof.
void Hospital(Transform* block) {
  Transform* building = Part(block, "Building", "hospital");
  if (!building) return;
  float width = 0, depth = 0;
  const Vector3 roof = RoofOf(building, width, depth);
  const float pad = std::min(depth * kPadShare, width * 0.4f);
  const Vector3 centre = roof + Vector3{width * 0.5f - pad * 0.5f - kPadEdge, 0.3f, 0};
  BuildHelipad(block, centre, pad);
  BuildHelicopter(block, centre + Vector3{0, 0.1f, 0}, -90);
}

// A mast with a red beacon on the tower's roof.
void Tower(Transform* block) {
  Transform* building = Part(block, "Building", "tower");
  if (!building) return;
  float width = 0, depth = 0;
  const Vector3 roof = RoofOf(building, width, depth);
  Look("Mast", kCylinder, block, roof + Vector3{0, kMastHeight * 0.5f, 0}, {0.5f, kMastHeight * 0.5f, 0.5f}, kMetal);
  Look("Beacon", kSphere, block, roof + Vector3{0, kMastHeight + 0.3f, 0}, {0.9f, 0.9f, 0.9f}, kBeacon);
  Look("Crown", kCube, block, roof + Vector3{0, 0.9f, 0}, {width * 0.7f, 1.8f, depth * 0.7f}, {0.24f, 0.32f, 0.42f, 1});
}

// A flagpole at the front corner of the fire station's apron.
void FireStation(Transform* block, const CityLayout& city) {
  const float inner = city.blockSize - 2 * city.pavement;
  const Vector3 foot{-inner * 0.45f, 0.15f, -inner * 0.45f};
  Look("Flagpole", kCylinder, block, foot + Vector3{0, 5, 0}, {0.12f, 5, 0.12f}, kMetal);
  Look("Flag", kCube, block, foot + Vector3{0.9f, 9.2f, 0}, {1.8f, 1.1f, 0.04f}, kFlag);
}

// A bench whose seat faces facing (degrees about y, 0 faces +z) at at.
void Bench(Transform* parent, Vector3 at, float facing) {
  GameObject* bench = GameObject::Create("Bench", parent);
  bench->transform()->SetLocalPosition(at);
  bench->transform()->SetLocalRotation(engine::Quat::Euler(0, facing, 0));
  Transform* t = bench->transform();
  Look("Seat", kCube, t, {0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, kWood);
  Look("Back", kCube, t, {0, 0.8f, -0.22f}, {1.8f, 0.45f, 0.06f}, kWood);
  Look("Legs", kCube, t, {0, 0.22f, 0}, {1.6f, 0.44f, 0.4f}, kIron);
}

void Plaza(Transform* block) {
  for (int i = 0; i < kFountainBenches; ++i) {
    const float a = 360.0f * (static_cast<float>(i) + 0.5f) / kFountainBenches;
    const Vector3 out = engine::Quat::Euler(0, a, 0) * Vector3{0, 0, 1};
    Bench(block, out * kFountainRadius + Vector3{0, 0.17f, 0}, a + 180);
  }
}

// Benches and lamps beside the park's two crossing paths.
void Park(Transform* block) {
  for (const Vector3 dir : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 0, -1}}) {
    const Vector3 side{dir.z, 0, -dir.x};  // beside the path, on its right
    const Vector3 at = dir * kParkBench + side * (kParkPathHalf + 0.6f) + Vector3{0, 0.17f, 0};
    const float facing = std::atan2(-side.x, -side.z) * engine::Mathf::Rad2Deg;
    Bench(block, at, facing);
    StreetLamp(block, dir * (kParkBench + 4) + side * (kParkPathHalf + 0.4f) + Vector3{0, 0.17f, 0}, -side);
  }
}
}  // namespace

void DressLandmarks(const CityLayout& city, Transform* environment) {
  using Use = CityLayout::Use;
  Vector3 plaza{0, 0, 0};
  for (int row = 0; row < city.blocks; ++row)
    for (int col = 0; col < city.blocks; ++col) {
      Transform* block = Block(city, environment, col, row);
      if (!block) continue;
      switch (city.UseOf(col, row)) {
        case Use::Hospital: Hospital(block); break;
        case Use::Tower: Tower(block); break;
        case Use::FireStation: FireStation(block, city); break;
        case Use::Plaza:
          Plaza(block);
          plaza = city.BlockCentre(col, row);
          break;
        case Use::Park: Park(block); break;
        case Use::Buildings:
        case Use::Parking:
        case Use::Harbour: break;  // built with the city's ground, not dressed here
      }
    }
  BuildParaglider(environment, plaza);
}

}  // namespace content
