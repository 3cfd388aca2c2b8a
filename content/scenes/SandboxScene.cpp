#include "content/scenes/SandboxScene.h"

#include "content/scenes/PopulationBuilder.h"
#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxSettings.h"
#include "content/scenes/Shapes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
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
// Pavement between a block's edge and its buildings, the alleys between buildings, and the kerb
// the pavements stand on, in metres.
constexpr float kPavement = 3.0f, kAlley = 2.0f, kKerb = 0.15f;
// Zebra crossings: how wide they are, and their stripes, painted thick enough to stay clear of the
// road surface in a coarse depth buffer.
constexpr float kCrossing = 3.0f, kStripe = 0.5f, kStripeTop = 0.08f;
// Anchors sit this far in from a block's corners; the square's are this far from its middle.
constexpr float kAnchorInset = 1.5f, kSquareAnchors = 7.0f;

const Color kGround{0.36f, 0.45f, 0.32f, 1};
const Color kRoad{0.22f, 0.22f, 0.24f, 1};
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

void BuildBlocks(const SandboxSettings& s, const CityPlan& city) {
  GameObject* pavements = GameObject::Create("Pavements");
  pavements->AddComponent<engine::NavMeshWalkable>();
  GameObject* buildings = GameObject::Create("Buildings");
  const float side = (s.blockSize - 2 * kPavement - kAlley) * 0.5f;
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
        const float height = engine::Random::Range(s.minBuildingHeight, s.maxBuildingHeight);
        const float tone = engine::Random::Range(0.55f, 0.85f);
        Shape("Building", engine::PrimitiveType::Cube, buildings->transform(), {x, kKerb + height * 0.5f, z},
              {side, height, side}, {tone, tone * 0.93f, tone * 0.85f, 1});
      }
    }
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
void BuildCity(const SandboxSettings& s, const CityPlan& city) {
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
  BuildBlocks(s, city);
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

// The fire truck as it is seen: a red cab and body on a dark chassis, a white band round them,
// windows, lights, bumpers, side lockers and a ladder on the roof, sized from the vehicle's body
// data. The parts have no colliders, so the physics body and the vehicle stay as they were built;
// the package's plain body box is hidden and its wheel models, which it turns and steers, get rims.
void DressFireTruck(vehicle::VehicleController& truck) {
  const vehicle::VehicleModel::Body& b = truck.model.body;
  const float w = b.size.x, len = b.size.z, r = b.wheelRadius;
  // The body's roof, and its lower edge just under the wheel tops.
  const float top = r + b.size.y, underside = 1.9f * r, height = top - underside;
  const float front = len * 0.5f, back = -len * 0.5f, side = w * 0.5f;
  const float cabLength = 0.3f * len, cabTop = underside + 0.88f * height;
  const float bodyFront = front - cabLength - 0.08f;  // a narrow gap between cab and body
  const float bodyLength = bodyFront - back;
  const Color red{0.78f, 0.04f, 0.04f, 1}, chassis{0.13f, 0.13f, 0.14f, 1}, glass{0.12f, 0.16f, 0.22f, 1};
  const Color metal{0.72f, 0.72f, 0.74f, 1}, white = Color::White();
  constexpr auto kCube = engine::PrimitiveType::Cube;

  Transform* root = truck.transform();
  if (Transform* box = root->Find("Body"))
    if (auto* renderer = box->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
  Transform* look = GameObject::Create("Look", root)->transform();

  Look("Cab", kCube, look, {0, (underside + cabTop) * 0.5f, front - cabLength * 0.5f},
       {w, cabTop - underside, cabLength}, red);
  Look("Body", kCube, look, {0, underside + height * 0.5f, back + bodyLength * 0.5f}, {w, height, bodyLength}, red);
  Look("Chassis", kCube, look, {0, (0.7f * r + underside) * 0.5f, 0}, {0.6f * w, underside - 0.7f * r, 0.92f * len},
       chassis);
  const float band = underside + 0.25f * height;  // the white band's middle; the lamps keep clear of it
  Look("Band", kCube, look, {0, band, 0}, {w + 0.04f, 0.16f, len + 0.04f}, white);

  const float windowHeight = 0.4f * (cabTop - underside), windowY = cabTop - 0.08f - windowHeight * 0.5f;
  Look("Windscreen", kCube, look, {0, windowY, front + 0.01f}, {0.86f * w, windowHeight, 0.04f}, glass);
  for (float s : {-1.0f, 1.0f}) {
    Look("Side window", kCube, look, {s * (side + 0.01f), windowY, front - 0.3f * cabLength},
         {0.04f, windowHeight, 0.45f * cabLength}, glass);
    Look("Headlight", kCube, look, {s * 0.34f * w, band - 0.16f, front + 0.02f}, {0.4f, 0.14f, 0.04f},
         {1, 0.95f, 0.75f, 1});
    Look("Tail light", kCube, look, {s * 0.4f * w, band + 0.3f, back - 0.02f}, {0.22f, 0.3f, 0.04f},
         {1, 0.45f, 0, 1});
    Look("Beacon", kCube, look, {s * 0.14f * w, cabTop + 0.07f, front - 0.35f}, {0.26f * w, 0.14f, 0.3f},
         {0.1f, 0.3f, 1, 1});
    // Three locker shutters along each side of the body, above the band.
    constexpr int kLockers = 3;
    constexpr float kGap = 0.2f;
    const float locker = (bodyLength - 0.4f - (kLockers - 1) * kGap) / kLockers;
    for (int i = 0; i < kLockers; ++i)
      Look("Locker", kCube, look,
           {s * (side + 0.015f), underside + 0.6f * height, back + 0.2f + locker * 0.5f + i * (locker + kGap)},
           {0.03f, 0.54f * height, locker}, metal);
  }
  Look("Rear door", kCube, look, {0, underside + 0.6f * height, back - 0.015f},
       {0.6f * w, 0.54f * height, 0.03f}, metal);
  for (float z : {front + 0.1f, back - 0.1f})
    Look("Bumper", kCube, look, {0, underside + 0.1f, z}, {w, 0.3f, 0.2f}, metal);

  // The ladder: two rails on supports over the roof, reaching forward over the cab, with rungs.
  const float ladderBack = back + 0.1f, ladderLength = 0.82f * len, ladderY = top + 0.14f;
  for (float s : {-1.0f, 1.0f})
    Look("Ladder rail", kCube, look, {s * 0.45f, ladderY, ladderBack + ladderLength * 0.5f},
         {0.08f, 0.08f, ladderLength}, metal);
  for (float z : {ladderBack + 0.3f, bodyFront - 0.3f})
    Look("Ladder support", kCube, look, {0, (top + ladderY) * 0.5f, z}, {0.8f, ladderY - top, 0.12f}, chassis);
  constexpr int kRungs = 10;
  for (int i = 0; i < kRungs; ++i)
    Look("Ladder rung", kCube, look, {0, ladderY, ladderBack + (i + 0.5f) * ladderLength / kRungs},
         {0.9f, 0.05f, 0.06f}, metal);

  // Dark tyres with a grey rim and a bar across it, so that the wheels are seen to turn. A wheel
  // model is a cylinder on its axle (local y), 1 across.
  for (const engine::Ref<Transform>& wheel : truck.wheelModels) {
    if (!wheel) continue;
    if (auto* tyre = wheel->gameObject()->GetComponent<engine::Renderer>())
      tyre->material.color = {0.06f, 0.06f, 0.07f, 1};
    Look("Rim", engine::PrimitiveType::Cylinder, wheel.get(), {0, 0, 0}, {0.6f, 1.04f, 0.6f}, metal);
    Look("Spoke", kCube, wheel.get(), {0, 0, 0}, {0.6f, 2.1f, 0.1f}, chassis);
  }
}

// A widget at pos from its anchor point (a corner or edge middle of the canvas, as a fraction).
template <typename T>
T* Widget(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* layout = engine::RectTransform::Of(go);
  layout->anchorMin = layout->anchorMax = layout->pivot = anchor;
  layout->sizeDelta = size;
  layout->SetAnchoredPosition(pos);
  return go->AddComponent<T>();
}

engine::Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
                    std::string text, engine::TextAnchor alignment = engine::TextAnchor::UpperLeft) {
  auto* label = Widget<engine::Text>(name, parent, anchor, pos, size);
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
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

  const CityPlan city(settings);
  BuildCity(settings, city);
  BuildPopulation("Sandbox", SandboxSite(city));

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
