#include "content/gameplay/CityLandmarks.h"

#include "content/gameplay/LevelKit.h"
#include "content/gameplay/LevelObjects.h"
#include "content/scenes/Shapes.h"

namespace content {

using engine::GameObject;
using engine::Transform;

namespace {
// The quay wall: high enough to stop a vehicle rolling in, low enough to see the water over.
constexpr float kQuayHeight = 0.6f, kQuayThickness = 0.6f;
// The water's volume reaches this high, above any vehicle's underside.
constexpr float kWaterDepth = 1.5f;
}  // namespace

void CityLandmarks::Harbour(const CityLayout& city, Transform* block) {
  const float inner = city.blockSize - 2 * city.pavement;
  LevelObjectDefinition water;
  water.templateName = "WaterCollider";
  water.size = {inner, kWaterDepth, inner};
  water.sized = true;
  GameObject* basin = LevelKit::MakePiece(water);
  basin->transform()->SetParent(block, false);
  basin->transform()->SetLocalPosition({0, 0.1f, 0});
  const engine::Color stone{0.58f, 0.56f, 0.52f, 1};
  const float edge = inner * 0.5f + kQuayThickness * 0.5f;
  for (float s : {-1.0f, 1.0f}) {
    Shape("Quay", engine::PrimitiveType::Cube, block, {s * edge, kQuayHeight * 0.5f, 0},
          {kQuayThickness, kQuayHeight, inner + 2 * kQuayThickness}, stone);
    Shape("Quay", engine::PrimitiveType::Cube, block, {0, kQuayHeight * 0.5f, s * edge},
          {inner, kQuayHeight, kQuayThickness}, stone);
  }
}

void CityLandmarks::Landmarks(const CityLayout& city, Transform* root) {
  Transform* landmarks = GameObject::Create("Landmarks", root)->transform();
  for (const LevelObjectDefinition& l : city.landmarks) LevelObjects::Build(l, landmarks);
}

}  // namespace content
