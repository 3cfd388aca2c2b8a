#include "content/scenes/SandboxScene.h"

#include "content/scenes/QuitOnEscape.h"
#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxSettings.h"
#include "content/scenes/SandboxWalker.h"
#include "content/scenes/SceneShapes.h"
#include "content/scenes/VehicleLook.h"
#include "content/scenes/Widgets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/figures/Figure.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/FallGuard.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/TouchControlsBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleDashboard.h"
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
// Pedestrians' navigation agents: height and radius in metres.
constexpr float kBodyHeight = 1.8f, kBodyRadius = 0.3f;

const Color kGround{0.36f, 0.45f, 0.32f, 1};
const Color kRoad{0.22f, 0.22f, 0.24f, 1};

GameObject* Shape(const char* name, engine::PrimitiveType type, Transform* parent, Vector3 at, Vector3 scale,
                  Color color) {
  GameObject* go = GameObject::CreatePrimitive(type);
  go->name = name;
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<engine::Renderer>()->material.color = color;
  return go;
}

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

// Barriers round the city's rim, so that nothing drives off the edge of the world.
void BuildEdge(const SandboxSettings& s) {
  constexpr float kHeight = 1.4f, kThickness = 1.0f;
  const float reach = s.citySize() * 0.5f + kThickness * 0.5f, length = s.citySize() + 2 * kThickness;
  const Color concrete{0.82f, 0.8f, 0.76f, 1};
  GameObject* edge = GameObject::Create("Edge");
  for (float side : {-1.0f, 1.0f}) {
    Shape("Barrier", engine::PrimitiveType::Cube, edge->transform(), {side * reach, kHeight * 0.5f, 0},
          {kThickness, kHeight, length}, concrete);
    Shape("Barrier", engine::PrimitiveType::Cube, edge->transform(), {0, kHeight * 0.5f, side * reach},
          {length, kHeight, kThickness}, concrete);
  }
}

// A fire blazing on the pavement before the first building east of the middle road, with its smoke.
void BuildFire(const SandboxSettings& s) {
  const float half = s.citySize() * 0.5f;
  const int road = s.blocks / 2;
  const float x = -half + road * (s.blockSize + s.roadWidth) + s.roadWidth + kPavement * 0.5f;
  const float z = -half + s.roadWidth + kPavement + (s.blockSize - 2 * kPavement - kAlley) * 0.25f;
  GameObject* fire = GameObject::Create("Fire");
  fire->transform()->SetPosition({x, 0.2f, z});
  for (const char* effect : {"fire", "smoke"}) {
    GameObject* part = GameObject::Create(effect, fire->transform());
    part->transform()->SetLocalPosition({0, effect[0] == 's' ? 2.5f : 0.0f, 0});
    part->AddComponent<engine::ParticleSystem>()->ApplyEffect(effect);
  }
}

// Pedestrians of every kind, mostly adults; each dressed from the wardrobe by its number.
void BuildCrowd(const SandboxSettings& s) {
  using engine::FigureKind;
  constexpr FigureKind kMix[] = {FigureKind::Adult,  FigureKind::Adult,    FigureKind::Child, FigureKind::Adult,
                                 FigureKind::Worker, FigureKind::Adult,    FigureKind::Child, FigureKind::Merchant,
                                 FigureKind::Adult,  FigureKind::Passenger, FigureKind::Medic, FigureKind::Zombie};
  GameObject* crowd = GameObject::Create("Crowd");
  for (int i = 0; i < s.pedestrians; ++i) {
    GameObject* body = GameObject::Create("Pedestrian", crowd->transform());
    engine::Figure::Attach(body, kMix[i % std::size(kMix)], static_cast<uint64_t>(i));
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(kBodyRadius);
    agent->SetHeight(kBodyHeight);
    agent->SetBaseOffset(0);  // a figure stands on its object's origin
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
  const Vector2 topLeft{0, 1}, topRight{1, 1}, bottom{0.5f, 0};

  auto* panel = Widget<engine::Image>("Panel", root, topLeft, {12, -12}, {600, 176});
  panel->color = {0, 0, 0, 0.45f};
  panel->raycastTarget = false;
  auto* dashboard = hud->AddComponent<vehicle::VehicleDashboard>();
  dashboard->speedLabel = Label("Speed", root, topLeft, {24, -20}, {300, 34}, 28, "Speed: 0 km/h");
  dashboard->gearLabel = Label("Gear", root, topLeft, {330, -20}, {270, 34}, 28, "Gear: 1 (auto)");
  director.frameRateLabel = Label("Frame rate", root, topLeft, {24, -56}, {400, 26}, 20, "Frame rate: -");
  Label("Controls", root, topLeft, {24, -86}, {580, 96}, 16,
        "W/S or arrows: drive   A/D: steer   Space: handbrake\n"
        "Shift/Ctrl: gears   C: camera   Q/E: tilt   Esc: leave\n"
        "F: water   J: siren   H: horn   or the mouse on the controls");

  auto* reset = Widget<engine::Image>("Reset", root, topRight, {-16, -16}, {170, 56});
  reset->color = {0.85f, 0.2f, 0.15f, 0.9f};
  director.resetButton = reset->gameObject()->AddComponent<engine::Button>();
  Label("Label", reset->transform(), {0.5f, 0.5f}, {0, 0}, {170, 56}, 24, "Reset", engine::TextAnchor::MiddleCenter);
  auto* water = Widget<engine::Image>("Water", root, topRight, {-16, -84}, {170, 56});
  water->color = {0.15f, 0.4f, 0.85f, 0.9f};
  director.waterButton = water->gameObject()->AddComponent<engine::Button>();
  Label("Label", water->transform(), {0.5f, 0.5f}, {0, 0}, {170, 56}, 24, "Water", engine::TextAnchor::MiddleCenter);

  auto* track = Widget<engine::Image>("Time scale", root, bottom, {0, 20}, {380, 34});
  track->color = {0, 0, 0, 0.3f};
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  slider->SetRange(s.minTimeScale, s.maxTimeScale);
  director.timeScaleSlider = slider;
  director.timeScaleLabel =
      Label("Time scale label", root, bottom, {0, 58}, {380, 28}, 20, "", engine::TextAnchor::LowerCenter);
  director.touchControls = vehicle::TouchControlsBuilder::Build(root);
}

// A looping sound on an object, silent until played unless it plays on wake.
engine::AudioSource* Sound(GameObject* on, const char* clip, bool playOnWake, float spatialBlend, float volume) {
  auto* source = on->AddComponent<engine::AudioSource>();
  source->clip = engine::AudioClip::Load(clip);
  source->loop = true;
  source->playOnAwake = playOnWake;
  source->spatialBlend = spatialBlend;
  source->minDistance = 8;
  source->SetVolume(volume);
  return source;
}

// The truck's siren and horn, and a water cannon on the front of its roof.
void EquipTruck(SandboxDirector& director) {
  vehicle::VehicleController& truck = *director.truck;
  const vehicle::VehicleModel::Body& b = truck.model.body;
  GameObject* audio = GameObject::Create("Siren", truck.transform());
  director.siren = Sound(audio, "siren_fire", false, 1, 0.8f);
  director.horn = engine::AudioClip::Load("horn");
  GameObject* cannon = GameObject::Create("Water Cannon", truck.transform());
  cannon->transform()->SetLocalPosition({0, b.wheelRadius + b.size.y + 0.4f, b.size.z * 0.5f - 0.3f});
  cannon->transform()->SetLocalEulerAngles({-12, 0, 0});  // a little upwards, so the jet arcs
  auto* jet = cannon->AddComponent<engine::ParticleSystem>();
  jet->ApplyEffect("water_jet");
  jet->main.playOnAwake = false;
  director.waterJet = jet;
  director.waterSound = Sound(cannon, "water_jet", false, 1, 0.7f);
  director.lightBar = truck.GetComponentInChildren<vehicle::LightBar>();
  auto* guard = truck.gameObject()->AddComponent<vehicle::FallGuard>();
  guard->respawnPosition = director.spawnPosition;
  guard->respawnRotation = director.spawnRotation;
}
}  // namespace

void BuildSandboxScene() {
  engine::PhysicsSystem::Get();  // primitives get their colliders from the physics layer
  const SandboxSettings settings = SandboxSettings::Load();

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->intensity = 1.0f;
  sun->transform()->SetEulerAngles({50, 30, 0});

  BuildCity(settings);
  BuildEdge(settings);
  BuildFire(settings);
  BuildCrowd(settings);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->farClipPlane = 500;
  camera->AddComponent<engine::AudioListener>();
  Sound(GameObject::Create("Music"), "bg_calm_1", true, 0, 0.25f);

  GameObject* directing = GameObject::Create("Sandbox Director");
  directing->AddComponent<QuitOnEscape>();
  auto* director = directing->AddComponent<SandboxDirector>();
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
    DressVehicle(director->truck->transform(), director->truck->model);
    EquipTruck(*director);
    camera->AddComponent<vehicle::VehicleCamera>()->target = director->truck;  // C changes its mode
  } else
    engine::Debug::LogError("Sandbox: the vehicle table has no fire truck to drive");
}

}  // namespace content
