#include "content/gameplay/CityBuilder.h"

#include "content/gameplay/BuildingLook.h"
#include "content/gameplay/CityDressing.h"
#include "content/gameplay/CityVariety.h"
#include "content/gameplay/CityLandmarks.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/Widgets.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include <array>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kGrass{0.33f, 0.5f, 0.28f, 1};
const Color kAsphalt{0.2f, 0.2f, 0.22f, 1};
const Color kCrossing{0.26f, 0.26f, 0.28f, 1};
const Color kMarking{0.92f, 0.92f, 0.85f, 1};
const Color kPavement{0.62f, 0.61f, 0.58f, 1};
const Color kKerb{0.75f, 0.74f, 0.7f, 1};
const Color kTrunk{0.4f, 0.27f, 0.15f, 1};
const Color kLeaves{0.2f, 0.45f, 0.2f, 1};

// Facade colours the buildings take in turn.
constexpr std::array<Color, 6> kFacades{{{0.78f, 0.7f, 0.58f, 1},
                                         {0.62f, 0.64f, 0.68f, 1},
                                         {0.7f, 0.5f, 0.42f, 1},
                                         {0.85f, 0.82f, 0.72f, 1},
                                         {0.52f, 0.56f, 0.5f, 1},
                                         {0.74f, 0.6f, 0.48f, 1}}};

// The ground reaches this far past the city's wall; the wall stands this far out from the outer
// streets' kerbs and is this high.
constexpr float kOutskirts = 60, kWallGap = 1, kWallHeight = 1.2f;

// The city's ground carries the vehicles; the blocks' pavements and the crossings on it are the
// walkable ground of the navigation mesh, not the ground itself (so pedestrians keep off the
// streets). The outskirts are only seen.
void Ground(const CityLayout& city, Transform* root) {
  const float size = city.size() + 2 * (kWallGap + 1);
  Shape("Ground", kCube, root, {0, -0.5f, 0}, {size, 1, size}, kGrass);
  const float outer = size + 2 * kOutskirts;
  Look("Outskirts", kCube, root, {0, -0.52f, 0}, {outer, 1, outer}, {0.3f, 0.46f, 0.26f, 1});
}

void Streets(const CityLayout& city, Transform* root) {
  Transform* streets = GameObject::Create("Streets", root)->transform();
  const float size = city.size(), w = city.roadWidth;
  for (int i = 0; i <= city.blocks; ++i) {
    const float at = city.Street(i);
    Look("Street NS", kCube, streets, {at, 0.01f, 0}, {w, 0.02f, size}, kAsphalt);
    Look("Street EW", kCube, streets, {0, 0.011f, at}, {size, 0.02f, w}, kAsphalt);
    for (int j = 0; j <= city.blocks; ++j)
      Look("Crossing", kCube, streets, {at, 0.012f, city.Street(j)}, {w, 0.02f, w}, kCrossing);
  }
}

// The pavement of a block, with a kerb along its edge: walkable ground, the whole block.
void Pavement(const CityLayout& city, Transform* block) {
  const float side = city.blockSize;
  Look("Kerb", kCube, block, {0, 0.07f, 0}, {side, 0.14f, side}, kKerb);
  Look("Pavement", kCube, block, {0, 0.08f, 0}, {side - 0.4f, 0.14f, side - 0.4f}, kPavement)
      ->AddComponent<engine::NavMeshWalkable>();
}

// A building with its windows and a darker roof.
void Building(Transform* parent, Vector3 at, Vector3 size, Color facade) {
  Shape("Building", kCube, parent, {at.x, size.y * 0.5f, at.z}, size, facade);
  DressBuilding(parent, at, size, facade);
  Look("Roof", kCube, parent, {at.x, size.y + 0.15f, at.z}, {size.x * 0.96f, 0.3f, size.z * 0.96f},
       {facade.r * 0.6f, facade.g * 0.6f, facade.b * 0.6f, 1});
}

void Tree(Transform* parent, Vector3 at, float height) {
  Shape("Tree", kCylinder, parent, {at.x, height * 0.3f, at.z}, {0.35f, height * 0.3f, 0.35f}, kTrunk);
  Look("Crown", kSphere, parent, {at.x, height * 0.75f, at.z}, {height * 0.55f, height * 0.5f, height * 0.55f}, kLeaves);
}

// Four buildings round a yard, of heights and colours that vary from block to block.
void Buildings(const CityLayout& city, Transform* block, int col, int row) {
  const float inner = city.blockSize - 2 * city.pavement, alley = 3;
  const float side = (inner - alley) * 0.5f;
  for (int k = 0; k < 4; ++k) {
    const float x = (k % 2 == 0 ? -1.0f : 1.0f) * (side + alley) * 0.5f;
    const float z = (k / 2 == 0 ? -1.0f : 1.0f) * (side + alley) * 0.5f;
    const float height = city.minBuildingHeight + Vary(col, row, k) * (city.maxBuildingHeight - city.minBuildingHeight);
    const Color facade = kFacades[static_cast<size_t>(Vary(row, k, col) * kFacades.size())];
    Building(block, {x, 0, z}, {side, height, side}, facade);
  }
}

void Park(const CityLayout& city, Transform* block, int col, int row) {
  const float inner = city.blockSize - 2 * city.pavement;
  Look("Lawn", kCube, block, {0, 0.16f, 0}, {inner, 0.02f, inner}, kGrass);
  Look("Path", kCube, block, {0, 0.17f, 0}, {inner, 0.02f, 3}, {0.75f, 0.68f, 0.52f, 1});
  Look("Path", kCube, block, {0, 0.17f, 0}, {3, 0.02f, inner}, {0.75f, 0.68f, 0.52f, 1});
  Look("Pond", kCylinder, block, {inner * 0.22f, 0.2f, -inner * 0.22f}, {inner * 0.3f, 0.05f, inner * 0.3f},
        {0.2f, 0.45f, 0.7f, 1});
  for (int i = 0; i < 12; ++i) {
    const float x = (Vary(col, row, i) - 0.5f) * inner * 0.9f, z = (Vary(row, i, col) - 0.5f) * inner * 0.9f;
    if (std::fabs(x) < 3 || std::fabs(z) < 3) continue;  // the paths stay clear
    if (x > 0 && z < 0) continue;                          // and so does the pond
    Tree(block, {x, 0, z}, 6 + 4 * Vary(i, col, row));
  }
}

// The fire station faces the street to its south across a concrete apron.
void FireStation(const CityLayout& city, Transform* block) {
  const float inner = city.blockSize - 2 * city.pavement;
  const Color brick{0.62f, 0.18f, 0.14f, 1}, door{0.85f, 0.12f, 0.1f, 1};
  const float depth = inner * 0.45f, height = 9, back = inner * 0.5f - depth * 0.5f;
  Look("Apron", kCube, block, {0, 0.16f, -inner * 0.25f}, {inner, 0.02f, inner * 0.5f}, {0.7f, 0.7f, 0.68f, 1});
  Shape("Fire station", kCube, block, {0, height * 0.5f, back}, {inner * 0.8f, height, depth}, brick);
  for (int i = 0; i < 3; ++i)
    Look("Garage door", kCube, block, {(static_cast<float>(i) - 1) * inner * 0.25f, 2.6f, back - depth * 0.5f - 0.05f},
         {inner * 0.2f, 5, 0.1f}, door);
  Look("Band", kCube, block, {0, 6.5f, back - depth * 0.5f - 0.06f}, {inner * 0.8f, 0.8f, 0.1f}, Color::White());
  Shape("Hose tower", kCube, block, {inner * 0.42f, 9, back}, {4, 18, 4}, brick);
  Look("Tower roof", kCube, block, {inner * 0.42f, 18.3f, back}, {4.4f, 0.6f, 4.4f}, {0.3f, 0.3f, 0.32f, 1});
}

// The hospital: a white building with red crosses, and a canopy over its ambulance bay to the south.
void Hospital(const CityLayout& city, Transform* block) {
  const float inner = city.blockSize - 2 * city.pavement;
  const Color white{0.93f, 0.94f, 0.95f, 1}, red{0.85f, 0.1f, 0.1f, 1};
  const float depth = inner * 0.5f, height = 20, back = inner * 0.5f - depth * 0.5f;
  Look("Bay", kCube, block, {0, 0.16f, -inner * 0.22f}, {inner, 0.02f, inner * 0.45f}, {0.72f, 0.74f, 0.76f, 1});
  Building(block, {0, 0, back}, {inner * 0.9f, height, depth}, white);
  const float face = back - depth * 0.5f - 0.1f;
  Look("Cross", kCube, block, {0, height - 3.5f, face}, {1.4f, 4.5f, 0.1f}, red);
  Look("Cross", kCube, block, {0, height - 3.5f, face}, {4.5f, 1.4f, 0.1f}, red);
  Look("Roof cross", kCube, block, {0, height + 0.35f, back}, {8, 0.1f, 2.5f}, red);
  Look("Roof cross", kCube, block, {0, height + 0.35f, back}, {2.5f, 0.1f, 8}, red);
  Look("Canopy", kCube, block, {0, 4.5f, face - 3}, {inner * 0.4f, 0.3f, 6}, white);
}

// An open square with a fountain in the middle: room for courses.
void Plaza(const CityLayout& city, Transform* block) {
  const float inner = city.blockSize - 2 * city.pavement;
  Look("Paving", kCube, block, {0, 0.16f, 0}, {inner, 0.02f, inner}, {0.72f, 0.68f, 0.62f, 1});
  Look("Fountain", kCylinder, block, {0, 0.4f, 0}, {7, 0.4f, 7}, {0.6f, 0.6f, 0.62f, 1})
      ->AddComponent<engine::BoxCollider>()
      ->SetSize({1, 2, 1});  // the basin's bounds: a cylinder's model is 2 high
  Look("Water", kCylinder, block, {0, 0.82f, 0}, {6.2f, 0.03f, 6.2f}, {0.3f, 0.6f, 0.85f, 1});
  Look("Column", kCylinder, block, {0, 2, 0}, {0.8f, 1.6f, 0.8f}, {0.8f, 0.8f, 0.82f, 1});
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) Tree(block, {x * inner * 0.4f, 0, z * inner * 0.4f}, 7);
}

// A parking lot with painted bays and a few parked cars.
void Parking(const CityLayout& city, Transform* block, int col, int row) {
  const float inner = city.blockSize - 2 * city.pavement;
  Look("Lot", kCube, block, {0, 0.16f, 0}, {inner, 0.02f, inner}, {0.25f, 0.25f, 0.27f, 1});
  constexpr int kBays = 8;
  const float bay = inner / kBays;
  for (float z : {-inner * 0.3f, inner * 0.3f})
    for (int i = 0; i <= kBays; ++i)
      Look("Bay line", kCube, block, {-inner * 0.5f + static_cast<float>(i) * bay, 0.18f, z}, {0.15f, 0.01f, 5}, kMarking);
  for (int i = 0; i < kBays; ++i) {
    if (Vary(col, row, i) < 0.55f) continue;
    const Color paint = kFacades[static_cast<size_t>(Vary(i, row, col) * kFacades.size())];
    const float x = -inner * 0.5f + (static_cast<float>(i) + 0.5f) * bay, z = (i % 2 == 0 ? -1.0f : 1.0f) * inner * 0.3f;
    Shape("Parked car", kCube, block, {x, 0.8f, z}, {1.8f, 1.3f, 4.2f}, paint);
  }
}

// A tall glass tower on a stone plinth.
void Tower(const CityLayout& city, Transform* block) {
  const float inner = city.blockSize - 2 * city.pavement;
  Shape("Plinth", kCube, block, {0, 2, 0}, {inner * 0.8f, 4, inner * 0.8f}, {0.7f, 0.68f, 0.64f, 1});
  Building(block, {0, 0, 0}, {inner * 0.5f, city.maxBuildingHeight * 2.5f, inner * 0.5f}, {0.3f, 0.42f, 0.55f, 1});
}

void Blocks(const CityLayout& city, Transform* root) {
  Transform* blocks = GameObject::Create("Blocks", root)->transform();
  using Use = CityLayout::Use;
  for (int row = 0; row < city.blocks; ++row)
    for (int col = 0; col < city.blocks; ++col) {
      Transform* block = GameObject::Create("Block", blocks)->transform();
      block->SetLocalPosition(city.BlockCentre(col, row));
      Pavement(city, block);
      switch (city.UseOf(col, row)) {
        case Use::Buildings: Buildings(city, block, col, row); break;
        case Use::Park: Park(city, block, col, row); break;
        case Use::FireStation: FireStation(city, block); break;
        case Use::Hospital: Hospital(city, block); break;
        case Use::Plaza: Plaza(city, block); break;
        case Use::Parking: Parking(city, block, col, row); break;
        case Use::Tower: Tower(city, block); break;
        case Use::Harbour: CityLandmarks::Harbour(city, block); break;
      }
    }
}

// A low wall round the city, so that no vehicle drives off its edge.
void Wall(const CityLayout& city, Transform* root) {
  Transform* wall = GameObject::Create("Wall", root)->transform();
  const float at = city.half() + kWallGap, length = 2 * at + 1;
  const Color stone{0.55f, 0.53f, 0.5f, 1};
  for (float s : {-1.0f, 1.0f}) {
    Shape("Wall", kCube, wall, {s * at, kWallHeight * 0.5f, 0}, {0.8f, kWallHeight, length}, stone);
    Shape("Wall", kCube, wall, {0, kWallHeight * 0.5f, s * at}, {length, kWallHeight, 0.8f}, stone);
  }
}
}  // namespace

GameObject* CityBuilder::Build(const CityLayout& city) {
  GameObject* environment = GameObject::Create("Environment");
  Transform* root = environment->transform();
  Ground(city, root);
  Streets(city, root);
  Blocks(city, root);
  Wall(city, root);
  DressCity(city, root);
  CityLandmarks::Landmarks(city, root);
  return environment;
}

}  // namespace content
