#include "content/scenes/SandboxScene.h"

#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxSettings.h"
#include "content/scenes/SandboxStreets.h"
#include "content/scenes/SandboxWalker.h"
#include "content/scenes/SceneShapes.h"
#include "content/scenes/TrafficObject.h"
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
#include "platform/hud/Guidance.h"
#include "platform/hud/GuidanceBuilder.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/FallGuard.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/SirenControl.h"
#include "platform/vehicle/TouchControlsBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleFactory.h"

#include <cmath>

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
// No car of the traffic starts nearer the truck than this, in metres.
constexpr float kTrafficClearance = 25;

const Color kGround{0.36f, 0.45f, 0.32f, 1};
const Color kRoad{0.22f, 0.22f, 0.24f, 1};
// City cars on the minimap.
const Color kCarMarker{0.45f, 0.75f, 1.0f, 1};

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

// Ground, roads (the streets, each reaching half its width past its ends so that they meet
// without a gap) and buildings, centred on the origin.
// Returns the roads' object.
GameObject* BuildCity(const SandboxSettings& s, const vehicle::StreetLayout& streets) {
  const float size = s.citySize(), half = size * 0.5f, pitch = s.blockSize + s.roadWidth;
  GameObject* ground = Shape("Ground", engine::PrimitiveType::Plane, nullptr, {0, 0, 0},
                             {(size + 40) / 10, 1, (size + 40) / 10}, kGround);
  ground->AddComponent<engine::NavMeshWalkable>();

  GameObject* roads = GameObject::Create("Roads");
  for (const vehicle::Street& street : streets.streets) {
    const Vector3 along = street.to - street.from;
    const bool northSouth = std::fabs(along.z) >= std::fabs(along.x);
    const float length = engine::Vec3::Magnitude(along) + street.width;
    // Crossing roads at slightly different heights, so that their overlaps do not flicker.
    Look(northSouth ? "Road NS" : "Road EW", engine::PrimitiveType::Cube, roads->transform(),
         (street.from + street.to) * 0.5f + Vector3{0, northSouth ? 0.01f : 0.011f, 0},
         northSouth ? Vector3{street.width, 0.02f, length} : Vector3{length, 0.02f, street.width}, kRoad);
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
  return roads;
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

// A fire blazing on the pavement before a building east of the middle road, in the northernmost
// block, with its smoke: the truck sees it far up the road it starts on.
GameObject* BuildFire(const SandboxSettings& s) {
  const float half = s.citySize() * 0.5f, pitch = s.blockSize + s.roadWidth;
  const int road = s.blocks / 2;
  const float x = -half + road * pitch + s.roadWidth + kPavement * 0.5f;
  const float z =
      -half + s.roadWidth + (s.blocks - 1) * pitch + kPavement + (s.blockSize - 2 * kPavement - kAlley) * 0.25f;
  GameObject* fire = GameObject::Create("Fire");
  fire->transform()->SetPosition({x, 0.2f, z});
  for (const char* effect : {"fire", "smoke"}) {
    GameObject* part = GameObject::Create(effect, fire->transform());
    part->transform()->SetLocalPosition({0, effect[0] == 's' ? 2.5f : 0.0f, 0});
    part->AddComponent<engine::ParticleSystem>()->ApplyEffect(effect);
  }
  return fire;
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

// A coloured button at the top right, offset down, with a centred label.
engine::Button* CornerButton(const char* name, Transform* root, float down, Color color) {
  auto* face = Widget<engine::Image>(name, root, {1, 1}, {-16, -down}, {170, 56});
  face->color = color;
  Label("Label", face->transform(), {0.5f, 0.5f}, {0, 0}, {170, 56}, 24, name, engine::TextAnchor::MiddleCenter);
  return face->gameObject()->AddComponent<engine::Button>();
}

// The figures panel at the top left, with the guidance switch under it.
void BuildPanel(SandboxDirector& director, Transform* root) {
  const Vector2 topLeft{0, 1};
  auto* panel = Widget<engine::Image>("Panel", root, topLeft, {12, -12}, {520, 176});
  panel->color = {0, 0, 0, 0.45f};
  panel->raycastTarget = false;
  auto* dashboard = root->gameObject()->AddComponent<vehicle::VehicleDashboard>();
  dashboard->speedLabel = Label("Speed", root, topLeft, {24, -20}, {260, 34}, 28, "Speed: 0 km/h");
  dashboard->gearLabel = Label("Gear", root, topLeft, {290, -20}, {230, 34}, 28, "Gear: 1 (auto)");
  director.frameRateLabel = Label("Frame rate", root, topLeft, {24, -56}, {400, 26}, 20, "Frame rate: -");
  Label("Controls", root, topLeft, {24, -86}, {500, 96}, 16,
        "W/S or arrows: drive   A/D: steer   Space: handbrake\n"
        "Shift/Ctrl: gears   C: camera   Q/E: tilt   Esc: leave\n"
        "F: water   J: siren   H: horn   or the mouse on the controls");

  auto* back = Widget<engine::Image>("Guidance switch", root, topLeft, {12, -196}, {220, 36});
  back->color = {0, 0, 0, 0.45f};
  GameObject* box = Place("Toggle", back->transform(), {0, 0.5f}, {6, 0}, {30, 30});
  director.guidanceToggle = box->AddComponent<engine::Toggle>();
  Label("Label", back->transform(), {0, 0.5f}, {46, 0}, {170, 30}, 20, "Arrow and map", engine::TextAnchor::MiddleLeft);
}

void BuildHud(SandboxDirector& director, const SandboxSettings& s) {
  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<engine::Canvas>();
  Transform* root = hud->transform();
  const Vector2 bottom{0.5f, 0};

  BuildPanel(director, root);
  director.guidance = engine::GuidanceBuilder::Build(root, {0, 1}, {12, -244}, 220);
  director.resetButton = CornerButton("Reset", root, 16, {0.85f, 0.2f, 0.15f, 0.9f});
  director.waterButton = CornerButton("Water", root, 84, {0.15f, 0.4f, 0.85f, 0.9f});
  auto* sirenSwitch = hud->AddComponent<vehicle::SirenControl>();
  sirenSwitch->button = CornerButton("Siren", root, 152, sirenSwitch->offColor);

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
  audio->transform()->SetLocalPosition({0, b.wheelRadius + b.size.y, b.size.z * 0.3f});
  auto* siren = audio->AddComponent<vehicle::Siren>();
  siren->clip = engine::AudioClip::Load("siren_fire");
  director.siren = siren;
  director.horn = engine::AudioClip::Load("horn");
  GameObject* cannon = GameObject::Create("Water Cannon", truck.transform());
  cannon->transform()->SetLocalPosition({0, b.wheelRadius + b.size.y + 0.4f, b.size.z * 0.5f - 0.3f});
  cannon->transform()->SetLocalEulerAngles({-12, 0, 0});  // a little upwards, so the jet arcs
  auto* jet = cannon->AddComponent<engine::ParticleSystem>();
  jet->ApplyEffect("water_jet");
  jet->main.playOnAwake = false;
  director.waterJet = jet;
  director.waterSound = Sound(cannon, "water_jet", false, 1, 0.7f);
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

  const vehicle::StreetLayout streets = SandboxStreets(settings);
  GameObject* roads = BuildCity(settings, streets);
  BuildEdge(settings);
  GameObject* fire = BuildFire(settings);
  BuildCrowd(settings);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->farClipPlane = 500;
  camera->AddComponent<engine::AudioListener>();
  Sound(GameObject::Create("Music"), "bg_calm_1", true, 0, 0.25f);

  auto* director = GameObject::Create("Sandbox Director")->AddComponent<SandboxDirector>();
  BuildHud(*director, settings);

  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const vehicle::VehicleModel* model = catalog.Find(settings.vehicle);
  if (!model) {
    const auto trucks = catalog.OfKind(vehicle::VehicleModel::kFireTruck);
    model = trucks.empty() ? nullptr : trucks.front();
  }
  // The truck starts at the south end of the road through the middle of the city, facing north,
  // its rear a metre clear of the crossing there.
  const float half = settings.citySize() * 0.5f;
  const int road = settings.blocks / 2;
  const float clear = model ? model->body.size.z * 0.5f + 1 : 0;
  director->spawnPosition = {-half + road * (settings.blockSize + settings.roadWidth) + settings.roadWidth * 0.5f, 0.3f,
                             -half + settings.roadWidth + clear};
  director->spawnRotation = engine::Quat::Identity();
  // The traffic before the truck, so that the vehicle controller created last is the truck.
  vehicle::Traffic* traffic = BuildTrafficObject("Sandbox", streets, director->spawnPosition, kTrafficClearance);
  for (engine::Transform* car : traffic->transform()->children()) director->guidance->AddMarker(car, kCarMarker);
  director->guidance->SetTarget(fire->transform());
  director->guidance->minimap->AddFootprints(roads->transform());
  if (model) {
    director->truck = vehicle::VehicleFactory::Build(*model, director->spawnPosition, director->spawnRotation);
    DressVehicle(director->truck->transform(), director->truck->model);
    EquipTruck(*director);
    director->guidance->Follow(director->truck->transform());
    camera->AddComponent<vehicle::VehicleCamera>()->target = director->truck;  // C changes its mode
  } else
    engine::Debug::LogError("Sandbox: the vehicle table has no fire truck to drive");
}

}  // namespace content
