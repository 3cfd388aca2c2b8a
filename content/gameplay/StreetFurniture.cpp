#include "content/gameplay/StreetFurniture.h"

#include "content/gameplay/CityVariety.h"
#include "content/scenes/Shapes.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kPole{0.25f, 0.27f, 0.3f, 1};
const Color kLamp{1.3f, 1.15f, 0.75f, 1};  // brighter than white: a lit lamp reads warm even in shade
const Color kBark{0.36f, 0.25f, 0.15f, 1};
const Color kGrate{0.16f, 0.15f, 0.14f, 1};
const Color kLeaves[3] = {{0.22f, 0.46f, 0.2f, 1}, {0.3f, 0.5f, 0.22f, 1}, {0.18f, 0.4f, 0.24f, 1}};

// The pavement's top, above the block's ground.
constexpr float kPavementTop = 0.15f;
// Furniture stands this far in from the kerb, and keeps this far from the block's corners.
constexpr float kFromKerb = 0.9f, kCornerClear = 7;
// Places along a side: lamps at the even ones, trees at the odd ones.
constexpr int kPlaces = 5;
// Lamp: pole height and thickness, the arm's reach over the street.
constexpr float kLampHeight = 6.5f, kPoleWidth = 0.16f, kArm = 1.4f;
// Trees: their height range.
constexpr float kTreeLow = 5, kTreeHigh = 7.5f;

void Tree(Transform* parent, Vector3 at, float height, const Color& leaves) {
  Look("Tree grate", kCube, parent, at + Vector3{0, 0.01f, 0}, {1.3f, 0.02f, 1.3f}, kGrate);
  Shape("Trunk", kCylinder, parent, at + Vector3{0, height * 0.25f, 0}, {0.26f, height * 0.25f, 0.26f}, kBark);
  Look("Crown", kSphere, parent, at + Vector3{0, height * 0.68f, 0}, {height * 0.5f, height * 0.45f, height * 0.5f},
       leaves);
  Look("Crown", kSphere, parent, at + Vector3{0.35f, height * 0.88f, -0.2f},
       {height * 0.32f, height * 0.3f, height * 0.32f}, leaves);
}

// Whether vehicles leave the block of this use across the side facing out.
bool AccessSide(CityLayout::Use use, Vector3 out) {
  using Use = CityLayout::Use;
  const bool south = out.z < -0.5f;
  return south && (use == Use::FireStation || use == Use::Hospital || use == Use::Parking);
}

void Side(Transform* parent, const CityLayout& city, Vector3 centre, Vector3 out, int seed) {
  const Vector3 along{-out.z, 0, out.x};
  const float half = city.blockSize * 0.5f;
  const float step = (city.blockSize - 2 * kCornerClear) / static_cast<float>(kPlaces - 1);
  for (int i = 0; i < kPlaces; ++i) {
    const Vector3 at = centre + out * (half - kFromKerb) + along * (-half + kCornerClear + step * static_cast<float>(i)) +
                       Vector3{0, kPavementTop, 0};
    if (i % 2 == 0) {
      StreetLamp(parent, at, out);
      continue;
    }
    const float v = Vary(seed, i, 11);
    Tree(parent, at, kTreeLow + v * (kTreeHigh - kTreeLow), kLeaves[static_cast<int>(v * 3) % 3]);
  }
}
}  // namespace

void StreetLamp(Transform* parent, Vector3 at, Vector3 out) {
  Shape("Lamp post", kCylinder, parent, at + Vector3{0, kLampHeight * 0.5f, 0},
        {kPoleWidth, kLampHeight * 0.5f, kPoleWidth}, kPole);
  const Vector3 top = at + Vector3{0, kLampHeight, 0};
  GameObject* arm = Look("Lamp arm", kCube, parent, top + out * (kArm * 0.5f), {0.1f, 0.1f, kArm}, kPole);
  arm->transform()->SetRotation(engine::Quat::LookRotation(out, engine::Vec3::up));
  GameObject* head = Look("Lamp", kCube, parent, top + out * kArm + Vector3{0, -0.1f, 0}, {0.3f, 0.14f, 0.6f}, kLamp);
  head->transform()->SetRotation(engine::Quat::LookRotation(out, engine::Vec3::up));
}

void FurnishPavements(const CityLayout& city, Transform* parent) {
  Transform* root = GameObject::Create("Street furniture", parent)->transform();
  const Vector3 sides[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  for (int row = 0; row < city.blocks; ++row)
    for (int col = 0; col < city.blocks; ++col) {
      const CityLayout::Use use = city.UseOf(col, row);
      for (int k = 0; k < 4; ++k)
        if (!AccessSide(use, sides[k])) Side(root, city, city.BlockCentre(col, row), sides[k], (row * 16 + col) * 4 + k);
    }
}

}  // namespace content
