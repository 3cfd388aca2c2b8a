#include "content/scenes/SandboxScene.h"

#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/VehicleLooks.h"
#include "content/scenes/SandboxSettings.h"
#include "content/scenes/SandboxWalker.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleFactory.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
// Pavement between a block's edge and its buildings, and the alleys between buildings, in metres.
constexpr float kPavement = 3.0f, kAlley = 2.0f;
// Pedestrians: body height and radius in metres.
constexpr float kBodyHeight = 1.8f, kBodyRadius = 0.3f;

const Color kGround{0.36f, 0.45f, 0.32f, 1};
const Color kRoad{0.22f, 0.22f, 0.24f, 1};

// Ground, roads and buildings, centred on the origin.
void BuildCity(const SandboxSettings& s) {
  const float size = s.citySize(), half = size * 0.5f, pitch = s.blockSize + s.roadWidth;
  GameObject* ground = Shape("Ground", engine::PrimitiveType::Plane, nullptr, {0, 0, 0},
                             {(size + 40) / 10, 1, (size + 40) / 10}, kGround);
  ground->AddComponent<engine::NavMeshWalkable>();

  GameObject* roads = GameObject::Create("Roads");
  for (int i = 0; i <= s.blocks; ++i) {
    const float at = -half + i * pitch + s.roadWidth * 0.5f;
    Look("Road NS", engine::PrimitiveType::Cube, roads->transform(), {at, 0.01f, 0}, {s.roadWidth, 0.02f, size}, kRoad);
    Look("Road EW", engine::PrimitiveType::Cube, roads->transform(), {0, 0.011f, at}, {size, 0.02f, s.roadWidth}, kRoad);
  }

  GameObject* buildings = GameObject::Create("Buildings");
  const float side = (s.blockSize - 2 * kPavement - kAlley) * 0.5f;
  for (int bx = 0; bx < s.blocks; ++bx)
    for (int bz = 0; bz < s.blocks; ++bz)
      for (int k = 0; k < 4; ++k) {
        const float x = -half + s.roadWidth + bx * pitch + kPavement + (k % 2) * (side + kAlley) + side * 0.5f;
        const float z = -half + s.roadWidth + bz * pitch + kPavement + (k / 2) * (side + kAlley) + side * 0.5f;
        const float height = engine::Random::Range(s.minBuildingHeight, s.maxBuildingHeight);
        const float tone = engine::Random::Range(0.55f, 0.85f);
        Shape("Building", engine::PrimitiveType::Cube, buildings->transform(), {x, height * 0.5f, z},
              {side, height, side}, {tone, tone * 0.93f, tone * 0.85f, 1});
      }
}

void BuildCrowd(const SandboxSettings& s) {
  GameObject* crowd = GameObject::Create("Crowd");
  for (int i = 0; i < s.pedestrians; ++i) {
    const Color shirt{engine::Random::Range(0.2f, 1.0f), engine::Random::Range(0.2f, 1.0f),
                      engine::Random::Range(0.2f, 1.0f), 1};
    GameObject* body = Look("Pedestrian", engine::PrimitiveType::Capsule, crowd->transform(), {0, kBodyHeight * 0.5f, 0},
                            {kBodyRadius * 2, kBodyHeight * 0.5f, kBodyRadius * 2}, shirt);
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(kBodyRadius);
    agent->SetHeight(kBodyHeight);
    agent->SetBaseOffset(kBodyHeight * 0.5f);
    agent->SetSpeed(s.pedestrianSpeed);
    auto* walker = body->AddComponent<SandboxWalker>();
    walker->agent = agent;
    walker->halfExtent = s.citySize() * 0.5f;
  }
}

void BuildHud(SandboxDirector& director, const SandboxSettings& s) {
  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<engine::Canvas>();
  Transform* root = hud->transform();
  const Vector2 topLeft{0, 1}, bottomLeft{0, 0}, bottom{0.5f, 0};

  auto* panel = Widget<engine::Image>("Panel", root, topLeft, {12, -12}, {560, 150});
  panel->color = {0, 0, 0, 0.45f};
  panel->raycastTarget = false;
  director.speedLabel = Label("Speed", root, topLeft, {24, -20}, {400, 34}, 28, "Speed: 0 km/h");
  director.frameRateLabel = Label("Frame rate", root, topLeft, {24, -56}, {400, 26}, 20, "Frame rate: -");
  Label("Controls", root, topLeft, {24, -86}, {540, 70}, 16,
        "W/S or arrows: drive   A/D: steer   Space: handbrake\n"
        "Shift/Ctrl: gears   C: camera   Q/E: tilt   Esc: leave");

  auto* reset = Widget<engine::Image>("Reset", root, bottomLeft, {16, 16}, {170, 56});
  reset->color = {0.85f, 0.2f, 0.15f, 0.9f};
  director.resetButton = reset->gameObject()->AddComponent<engine::Button>();
  Label("Label", reset->transform(), {0.5f, 0.5f}, {0, 0}, {170, 56}, 24, "Reset", engine::TextAnchor::MiddleCenter);

  auto* track = Widget<engine::Image>("Time scale", root, bottom, {0, 20}, {380, 34});
  track->color = {0, 0, 0, 0.3f};
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  slider->SetRange(s.minTimeScale, s.maxTimeScale);
  director.timeScaleSlider = slider;
  director.timeScaleLabel =
      Label("Time scale label", root, bottom, {0, 58}, {380, 28}, 20, "", engine::TextAnchor::LowerCenter);
}
}  // namespace

void BuildSandboxScene() {
  engine::PhysicsSystem::Get();  // primitives get their colliders from the physics layer
  const SandboxSettings settings = SandboxSettings::Load();

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->intensity = 1.0f;
  sun->transform()->SetEulerAngles({50, 30, 0});

  BuildCity(settings);
  BuildCrowd(settings);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->farClipPlane = 500;

  auto* director = GameObject::Create("Sandbox Director")->AddComponent<SandboxDirector>();
  BuildHud(*director, settings);

  // The truck starts at the south end of the road through the middle of the city, facing north.
  const float half = settings.citySize() * 0.5f;
  const int road = settings.blocks / 2;
  director->spawnPosition = {-half + road * (settings.blockSize + settings.roadWidth) + settings.roadWidth * 0.5f, 0.3f,
                             -half + settings.roadWidth};
  director->spawnRotation = engine::Quat::Identity();
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const vehicle::VehicleModel* model = catalog.Find(settings.vehicle);
  if (!model) {
    const auto trucks = catalog.OfKind(vehicle::VehicleModel::kFireTruck);
    model = trucks.empty() ? nullptr : trucks.front();
  }
  if (model) {
    director->truck = vehicle::VehicleFactory::Build(*model, director->spawnPosition, director->spawnRotation);
    DressFireTruck(*director->truck);
    camera->AddComponent<vehicle::VehicleCamera>()->target = director->truck;  // C changes its mode
  } else
    engine::Debug::LogError("Sandbox: the vehicle table has no fire truck to drive");
}

}  // namespace content
