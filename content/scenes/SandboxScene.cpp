#include "content/scenes/SandboxScene.h"

#include "content/scenes/GuidanceSwitch.h"
#include "content/scenes/Ornaments.h"
#include "content/scenes/PopulationBuilder.h"
#include "content/scenes/QuitOnEscape.h"
#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxSettings.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/SirenMount.h"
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
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/FallGuard.h"
#include "platform/vehicle/SirenControl.h"
#include "platform/vehicle/TouchControlsBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleFactory.h"

#include <algorithm>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
// Pavement between a block's edge and its buildings, the alleys between buildings, and the kerb
// the pavements stand on, in metres.
constexpr float kPavement = 3.0f, kAlley = 2.0f, kKerb = 0.15f;
// Zebra crossings: how wide they are, and their stripes, painted thick enough to stay clear of the
// road surface in a coarse depth buffer.
constexpr float kCrossing = 3.0f, kStripe = 0.5f, kStripeTop = 0.08f;
// Anchors sit this far in from a block's corners; the square's are this far from its middle.
constexpr float kAnchorInset = 1.5f, kSquareAnchors = 7.0f;
// The building ahead and right of the truck's start is a low one with a helicopter on its roof.
constexpr int kPadBlockX = 1, kPadBlockZ = 0, kPadBuilding = 0;
constexpr float kPadBuildingHeight = 9;
// A second helicopter stands on a pad in the grass this far east of the city.
constexpr float kGroundPadOut = 12;
// No car of the traffic starts nearer the truck than this, in metres.
constexpr float kTrafficClearance = 25;

const Color kGround{0.36f, 0.45f, 0.32f, 1};
const Color kRoad{0.22f, 0.22f, 0.24f, 1};
// City cars on the minimap.
const Color kCarMarker{0.45f, 0.75f, 1.0f, 1};
const Color kStone{0.62f, 0.61f, 0.58f, 1}, kSquareStone{0.74f, 0.66f, 0.52f, 1}, kZebra{0.92f, 0.92f, 0.9f, 1};

// Where the city's blocks lie: the square in the middle, built-up blocks round it.
struct CityPlan {
  explicit CityPlan(const SandboxSettings& s)
      : size(s.citySize()), half(size * 0.5f), pitch(s.blockSize + s.roadWidth), block(s.blockSize),
        road(s.roadWidth), blocks(s.blocks) {}
  float size, half, pitch, block, road;
  int blocks;
  // The low corner of block (bx, bz).
  Vector3 Corner(int bx, int bz) const { return {-half + road + bx * pitch, kKerb, -half + road + bz * pitch}; }
  Vector3 Middle(int bx, int bz) const { return {Along(bx), kKerb, Along(bz)}; }
  // The middle of the blocks in row or column j, along either axis.
  float Along(int j) const { return -half + road + j * pitch + block * 0.5f; }
  bool IsSquare(int bx, int bz) const { return bx == blocks / 2 && bz == blocks / 2; }
  // The middle of road line i (0 and blocks are the roads round the city).
  float RoadLine(int i) const { return -half + i * pitch + road * 0.5f; }
};

// What the scene goes on to use of the city: the roads (the minimap draws them) and the roof
// that carries a helicopter.
struct CityParts {
  GameObject* roads;
  Vector3 roof;
};

// The side of a building's square footprint.
float BuildingSide(const SandboxSettings& s) { return (s.blockSize - 2 * kPavement - kAlley) * 0.5f; }

// Pavements, the square and the buildings; returns the middle of the roof that carries a helicopter.
Vector3 BuildBlocks(const SandboxSettings& s, const CityPlan& city) {
  GameObject* pavements = GameObject::Create("Pavements");
  pavements->AddComponent<engine::NavMeshWalkable>();
  GameObject* buildings = GameObject::Create("Buildings");
  const float side = BuildingSide(s);
  Vector3 roof{0, 0, 0};
  for (int bx = 0; bx < city.blocks; ++bx)
    for (int bz = 0; bz < city.blocks; ++bz) {
      const bool square = city.IsSquare(bx, bz);
      const Vector3 middle = city.Middle(bx, bz);
      Shape(square ? "Square" : "Pavement", engine::PrimitiveType::Cube, pavements->transform(),
            {middle.x, kKerb * 0.5f, middle.z}, {city.block, kKerb, city.block}, square ? kSquareStone : kStone);
      if (square) continue;
      const Vector3 corner = city.Corner(bx, bz);
      for (int k = 0; k < 4; ++k) {
        const float x = corner.x + kPavement + (k % 2) * (side + kAlley) + side * 0.5f;
        const float z = corner.z + kPavement + (k / 2) * (side + kAlley) + side * 0.5f;
        float height = engine::Random::Range(s.minBuildingHeight, s.maxBuildingHeight);
        const float tone = engine::Random::Range(0.55f, 0.85f);
        if (bx == std::min(kPadBlockX, city.blocks - 1) && bz == kPadBlockZ && k == kPadBuilding) {
          height = kPadBuildingHeight;
          roof = {x, kKerb + height, z};
        }
        Shape("Building", engine::PrimitiveType::Cube, buildings->transform(), {x, kKerb + height * 0.5f, z},
              {side, height, side}, {tone, tone * 0.93f, tone * 0.85f, 1});
      }
    }
  return roof;
}

// Helicopters on the roof and on a pad east of the city, a paraglider circling over the middle.
void BuildOrnaments(const SandboxSettings& s, Vector3 roof) {
  Transform* ornaments = GameObject::Create("Ornaments")->transform();
  BuildHelipad(ornaments, roof, 0.9f * BuildingSide(s));
  BuildHelicopter(ornaments, roof + Vector3{0, 0.1f, 0}, 30);
  const Vector3 ground{s.citySize() * 0.5f + kGroundPadOut, 0, 0};
  BuildHelipad(ornaments, ground);
  BuildHelicopter(ornaments, ground + Vector3{0, 0.1f, 0}, -60);
  BuildParaglider(ornaments, {0, 0, 0});
}

// A zebra crossing over a road, walkable, across the road from one pavement to the other; along
// x when acrossX, else along z.
void Crossing(Transform* parent, Vector3 at, float length, bool acrossX) {
  const Vector3 size = acrossX ? Vector3{length, 0.02f, kCrossing} : Vector3{kCrossing, 0.02f, length};
  GameObject* crossing = Look("Crossing", engine::PrimitiveType::Cube, parent, at, size, kRoad);
  const int stripes = static_cast<int>(length / (2 * kStripe));
  for (int i = 0; i < stripes; ++i) {
    const float offset = -length * 0.5f + (2 * i + 1) * kStripe;
    const Vector3 p = acrossX ? Vector3{at.x + offset, kStripeTop * 0.5f, at.z} : Vector3{at.x, kStripeTop * 0.5f, at.z + offset};
    Look("Stripe", engine::PrimitiveType::Cube, crossing->transform()->parent(), p,
         acrossX ? Vector3{kStripe, kStripeTop, kCrossing} : Vector3{kCrossing, kStripeTop, kStripe}, kZebra);
  }
}

// Ground, roads with their crossings, pavements and buildings, centred on the origin. Only the
// pavements, the square and the crossings are walkable: the navigation mesh keeps pedestrians off
// the roads except at the crossings.
CityParts BuildCity(const SandboxSettings& s, const CityPlan& city) {
  Shape("Ground", engine::PrimitiveType::Plane, nullptr, {0, 0, 0}, {(city.size + 40) / 10, 1, (city.size + 40) / 10},
        kGround);
  GameObject* roads = GameObject::Create("Roads");
  for (int i = 0; i <= city.blocks; ++i) {
    const float at = city.RoadLine(i);
    Look("Road NS", engine::PrimitiveType::Cube, roads->transform(), {at, 0.01f, 0}, {s.roadWidth, 0.02f, city.size}, kRoad);
    Look("Road EW", engine::PrimitiveType::Cube, roads->transform(), {0, 0.011f, at}, {city.size, 0.02f, s.roadWidth}, kRoad);
  }
  GameObject* crossings = GameObject::Create("Crossings");
  crossings->AddComponent<engine::NavMeshWalkable>();
  for (int i = 1; i < city.blocks; ++i)
    for (int j = 0; j < city.blocks; ++j) {
      const float along = city.Along(j);  // the middle of block j's side
      Crossing(crossings->transform(), {city.RoadLine(i), 0.02f, along}, s.roadWidth, true);
      Crossing(crossings->transform(), {along, 0.021f, city.RoadLine(i)}, s.roadWidth, false);
    }
  return {roads, BuildBlocks(s, city)};
}

// The places the population uses: anchors at the pavements' corners and round the square, the
// market on the square with its stalls, a bakery delivering to the square and a workshop
// delivering across the city.
PopulationSite SandboxSite(const CityPlan& city) {
  PopulationSite site;
  const float in = kAnchorInset, far = city.block - kAnchorInset;
  for (int bx = 0; bx < city.blocks; ++bx)
    for (int bz = 0; bz < city.blocks; ++bz) {
      const Vector3 c = city.Corner(bx, bz), m = city.Middle(bx, bz);
      if (city.IsSquare(bx, bz)) {
        for (const Vector3 d : {Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{-1, 0, 0}, Vector3{0, 0, -1}})
          site.anchors.push_back(m + d * kSquareAnchors);
        continue;
      }
      for (const Vector3 d : {Vector3{in, 0, in}, Vector3{far, 0, in}, Vector3{far, 0, far}, Vector3{in, 0, far}})
        site.anchors.push_back(c + d);
    }
  const int last = city.blocks - 1, middle = city.blocks / 2;
  const Vector3 square = city.Middle(middle, middle);
  const Vector3 bakery = city.Corner(0, last) + Vector3{city.block * 0.5f, 0, kAnchorInset};
  const Vector3 workshop = city.Corner(last, 0) + Vector3{city.block * 0.5f, 0, city.block - kAnchorInset};
  site.bases.push_back({"market", square + Vector3{0, 0, 4}, std::nullopt});
  site.bases.push_back({"bakery", bakery, square + Vector3{4, 0, -3}});
  site.bases.push_back({"workshop", workshop, city.Corner(0, 0) + Vector3{city.block - kAnchorInset, 0, kAnchorInset}});
  for (int k = 0; k < 3; ++k) site.stalls.push_back({square + Vector3{-9, 0, -5.0f + 5.0f * k}, 90});
  return site;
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

// A coloured button at the top right, offset down, with a centred label.
engine::Button* CornerButton(const char* name, Transform* root, float down, Color color) {
  auto* face = Widget<engine::Image>(name, root, {1, 1}, {-16, -down}, {170, 56});
  face->color = color;
  Label("Label", face->transform(), {0.5f, 0.5f}, {0, 0}, {170, 56}, 24, name, engine::TextAnchor::MiddleCenter);
  return face->gameObject()->AddComponent<engine::Button>();
}

// The figures panel at the top left.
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
}

void BuildHud(SandboxDirector& director, const SandboxSettings& s) {
  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<engine::Canvas>();
  Transform* root = hud->transform();
  const Vector2 bottom{0.5f, 0};

  BuildPanel(director, root);
  director.guidance = engine::GuidanceBuilder::Build(root, {0, 1}, {12, -244}, 220);
  GuidanceSwitch::Build(root, {0, 1}, {12, -196}, director.guidance.get());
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
  director.siren = MountSiren(truck);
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

  const CityPlan city(settings);
  const CityParts parts = BuildCity(settings, city);
  BuildOrnaments(settings, parts.roof);
  BuildEdge(settings);
  GameObject* fire = BuildFire(settings);
  BuildPopulation("Sandbox", SandboxSite(city));
  const vehicle::StreetLayout streets =
      vehicle::StreetLayout::Grid(city.RoadLine(0), city.pitch, city.blocks + 1, settings.roadWidth);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->farClipPlane = 500;
  camera->AddComponent<engine::AudioListener>();
  Sound(GameObject::Create("Music"), "bg_calm_1", true, 0, 0.25f);

  GameObject* directing = GameObject::Create("Sandbox Director");
  directing->AddComponent<QuitOnEscape>();
  auto* director = directing->AddComponent<SandboxDirector>();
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
  director->guidance->minimap->AddFootprints(parts.roads->transform());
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
