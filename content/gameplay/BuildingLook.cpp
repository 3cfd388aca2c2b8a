#include "content/gameplay/BuildingLook.h"

#include "content/gameplay/CityVariety.h"
#include "content/scenes/Shapes.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kGlass{0.16f, 0.21f, 0.28f, 1};
const Color kLit{1.25f, 1.0f, 0.6f, 1};  // brighter than white, so a lit row reads warm even in shade
const Color kPlant{0.55f, 0.56f, 0.58f, 1};

// A storey's height, where its row of panes starts above its floor, and how tall the panes are.
constexpr float kStorey = 3.5f, kSill = 1.0f, kPane = 1.6f;
// The piers between the panes: their spacing, width, and how far they and the glass stand out of
// the wall (the piers further, so the glass sits between them).
constexpr float kBay = 3.0f, kPier = 0.45f, kPierOut = 0.1f, kGlassOut = 0.04f;
// The highest row of panes keeps this far below the roof.
constexpr float kParapet = 1.0f;
// Share of rows that are lit.
constexpr float kLitShare = 0.18f;

// The building's four faces: the outward direction and the face's length along it.
struct Face {
  Vector3 out;     // unit normal, on x or z
  float length;    // along the face
  float distance;  // from the middle to the face
};

// One row of panes along a face, a storey up.
void PaneRow(Transform* parent, Vector3 at, const Face& f, float y, Color glass) {
  const float d = f.distance + kGlassOut * 0.5f;
  const Vector3 centre = at + f.out * d + Vector3{0, y + kPane * 0.5f, 0};
  const Vector3 size = f.out.x != 0 ? Vector3{kGlassOut, kPane, f.length} : Vector3{f.length, kPane, kGlassOut};
  Look("Panes", kCube, parent, centre, size, glass);
}

// The piers of a face, from the lowest row of panes to the top of the highest.
void Piers(Transform* parent, Vector3 at, const Face& f, float bottom, float top, Color facade) {
  const int bays = std::max(1, static_cast<int>(std::lround(f.length / kBay)));
  const float step = (f.length - kPier) / static_cast<float>(bays);
  const Vector3 along = f.out.x != 0 ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
  const float d = f.distance + kPierOut * 0.5f;
  for (int i = 0; i <= bays; ++i) {
    const float s = -f.length * 0.5f + kPier * 0.5f + step * static_cast<float>(i);
    const Vector3 centre = at + f.out * d + along * s + Vector3{0, (bottom + top) * 0.5f, 0};
    const Vector3 size = f.out.x != 0 ? Vector3{kPierOut, top - bottom, kPier} : Vector3{kPier, top - bottom, kPierOut};
    Look("Pier", kCube, parent, centre, size, facade);
  }
}

// A box of plant and, on some roofs, a water tank.
void RoofPlant(Transform* parent, Vector3 at, Vector3 size, int seed) {
  const float roof = size.y + 0.3f;
  if (Vary(seed, 1, 7) < 0.7f) {
    const Vector3 plant{size.x * 0.25f, 1.6f, size.z * 0.2f};
    const Vector3 offset{(Vary(seed, 2, 7) - 0.5f) * size.x * 0.4f, roof + plant.y * 0.5f,
                         (Vary(seed, 3, 7) - 0.5f) * size.z * 0.4f};
    Look("Roof plant", kCube, parent, at + offset, plant, kPlant);
  }
  if (Vary(seed, 4, 7) < 0.35f)
    Look("Water tank", kCylinder, parent, at + Vector3{size.x * 0.3f, roof + 1.2f, -size.z * 0.3f}, {2, 1.2f, 2},
         {0.42f, 0.36f, 0.3f, 1});
}
}  // namespace

void DressBuilding(Transform* parent, Vector3 at, Vector3 size, Color facade) {
  const int seed = static_cast<int>(std::lround(at.x * 8)) * 31 + static_cast<int>(std::lround(at.z * 8));
  const Face faces[4] = {{{1, 0, 0}, size.z, size.x * 0.5f},
                         {{-1, 0, 0}, size.z, size.x * 0.5f},
                         {{0, 0, 1}, size.x, size.z * 0.5f},
                         {{0, 0, -1}, size.x, size.z * 0.5f}};
  const Color pier{facade.r * 0.85f, facade.g * 0.85f, facade.b * 0.85f, 1};
  int storeys = 0;
  while ((storeys + 1) * kStorey - kStorey + kSill + kPane <= size.y - kParapet) ++storeys;
  if (storeys == 0) return;
  for (int k = 0; k < 4; ++k) {
    for (int s = 0; s < storeys; ++s) {
      const bool lit = Vary(seed, s, k) < kLitShare;
      PaneRow(parent, at, faces[k], static_cast<float>(s) * kStorey + kSill, lit ? kLit : kGlass);
    }
    Piers(parent, at, faces[k], kSill, static_cast<float>(storeys - 1) * kStorey + kSill + kPane, pier);
  }
  RoofPlant(parent, at, size, seed);
}

}  // namespace content
