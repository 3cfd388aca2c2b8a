#include "content/scenes/TutorialScene.h"

#include "content/scenes/MenuParts.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/TutorialSettings.h"
#include "content/scenes/VehicleLook.h"
#include "content/scenes/Widgets.h"
#include "game/Checking.h"
#include "game/FadingMessage.h"
#include "game/GameController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Text.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
const Color kGrass{0.33f, 0.47f, 0.3f, 1}, kAsphalt{0.24f, 0.24f, 0.26f, 1}, kPaint{0.95f, 0.95f, 0.9f, 1};
const Color kWall{0.75f, 0.72f, 0.66f, 1}, kCone{1, 0.45f, 0.05f, 1}, kParking{0.95f, 0.8f, 0.1f, 1};
// The yard's wall height and thickness, the cones' size and mass, and the parking box.
constexpr float kWallHeight = 1.2f, kWallThickness = 0.6f, kConeHeight = 0.75f, kConeMass = 4;
constexpr float kBoxWidth = 4, kBoxLength = 8, kLine = 0.2f;
// The vehicle's start, beside the slalom and short of the start line.
constexpr float kStartSide = -8, kStartBack = 8;

const char* const kHints =
    "W / Up arrow: drive\n"
    "S / Down arrow: brake; held at a stop, reverse\n"
    "A, D / Left, Right arrows: steer\n"
    "Space: handbrake\n"
    "Left Shift / Left Ctrl: gear up / down\n"
    "C: change the camera\n"
    "Esc or Back: back to the start";

// The yard: grass, the asphalt square walled round, a slalom of loose cones up the middle and a
// parking box at the far end. The vehicle starts at the near end, left of the slalom, facing up
// the yard (+z).
void BuildYard(const TutorialSettings& s) {
  const float half = s.yardSize * 0.5f;
  Transform* yard = GameObject::Create("Yard")->transform();
  Shape("Ground", engine::PrimitiveType::Plane, yard, {0, 0, 0}, {(s.yardSize + 60) / 10, 1, (s.yardSize + 60) / 10},
        kGrass);
  Look("Asphalt", engine::PrimitiveType::Cube, yard, {0, 0.01f, 0}, {s.yardSize, 0.02f, s.yardSize}, kAsphalt);
  for (float side : {-1.0f, 1.0f}) {
    Shape("Wall", engine::PrimitiveType::Cube, yard, {side * half, kWallHeight * 0.5f, 0},
          {kWallThickness, kWallHeight, s.yardSize}, kWall);
    Shape("Wall", engine::PrimitiveType::Cube, yard, {0, kWallHeight * 0.5f, side * half},
          {s.yardSize, kWallHeight, kWallThickness}, kWall);
  }
  // The slalom starts a third of the way up the yard; the cones stand loose and can be knocked over.
  const float first = -half / 3;
  for (int i = 0; i < s.cones; ++i) {
    GameObject* cone = Shape("Cone", engine::PrimitiveType::Cube, yard,
                             {0, kConeHeight * 0.5f, first + static_cast<float>(i) * s.coneSpacing},
                             {0.45f, kConeHeight, 0.45f}, kCone);
    cone->AddComponent<engine::Rigidbody>()->SetMass(kConeMass);
  }
  // The parking box lies across the yard from the start, its open end facing back down the yard.
  const float boxX = -kStartSide, boxZ = half - kBoxLength * 0.5f - 4;
  for (float x : {boxX - kBoxWidth * 0.5f, boxX + kBoxWidth * 0.5f})
    Look("Parking line", engine::PrimitiveType::Cube, yard, {x, 0.03f, boxZ}, {kLine, 0.02f, kBoxLength}, kParking);
  Look("Parking line", engine::PrimitiveType::Cube, yard, {boxX, 0.03f, boxZ + kBoxLength * 0.5f},
       {kBoxWidth + kLine, 0.02f, kLine}, kParking);
  Look("Start line", engine::PrimitiveType::Cube, yard, {kStartSide, 0.03f, -half + kStartBack + 6}, {8, 0.02f, 0.4f},
       kPaint);
}

// The tutorial vehicle at the start, dressed, its controller off until the cover goes.
GameObject* BuildCar(const TutorialSettings& s, engine::Camera* camera) {
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const vehicle::VehicleModel* model = catalog.Find(s.vehicle);
  if (!model) {
    const auto ambulances = catalog.OfKind(vehicle::VehicleModel::kAmbulance);
    model = ambulances.empty() ? nullptr : ambulances.front();
    engine::Debug::LogWarning(engine::Str("Tutorial: the vehicle table has no \"", s.vehicle, "\"; ",
                                          model ? "the first ambulance is used" : "there is nothing to drive"));
  }
  if (!model) return nullptr;
  vehicle::VehicleController* car =
      vehicle::VehicleFactory::Build(*model, {kStartSide, 0, -s.yardSize * 0.5f + kStartBack});
  DressVehicle(car->transform(), *model);
  car->SetEnabled(false);
  camera->gameObject()->AddComponent<vehicle::VehicleCamera>()->target = car;
  return car->gameObject();
}

// The keys on the left, the back button on the right, then the black cover with its waiting note,
// and over everything the message that fades as the game starts.
void BuildUi(GameController& controller) {
  Transform* canvas = menu::Canvas("Tutorial UI");
  auto* panel = Widget<engine::Image>("Hints", canvas, {0, 1}, {16, -16}, {520, 250});
  panel->color = {0, 0, 0, 0.55f};
  panel->raycastTarget = false;
  Label("Title", panel->transform(), {0, 1}, {16, -10}, {490, 40}, 30, "How to drive");
  Label("Keys", panel->transform(), {0, 1}, {16, -56}, {490, 190}, 19, kHints);
  Bind(menu::Button("Back", canvas, {1, 1}, {-16, -16}, {170, 60}, "Back", menu::kQuiet, 28), &controller,
       [](GameController& c) { c.ReStart(); });

  engine::Image* cover = menu::Backdrop("BlackImage", canvas, Color::Black());
  Label("Note", cover->transform(), {0.5f, 0}, {0, 60}, {800, 40}, 26, "Get ready to drive...",
        engine::TextAnchor::MiddleCenter)
      ->color = menu::kTextDim;
  controller.BlackImage = cover->gameObject();
  engine::Text* message =
      Label("Message", canvas, {0.5f, 0.5f}, {0, 40}, {1000, 90}, 64, "HOW TO DRIVE", engine::TextAnchor::MiddleCenter);
  message->gameObject()->AddComponent<FadingMessage>();
}
}  // namespace

void BuildTutorialScene() {
  engine::PhysicsSystem::Get();  // primitives get their colliders from the physics layer
  const TutorialSettings settings = TutorialSettings::Load();
  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->intensity = 1.0f;
  sun->transform()->SetEulerAngles({50, 30, 0});
  BuildYard(settings);

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->farClipPlane = 400;

  GameObject* holder = GameObject::Create("GameController");
  auto* controller = holder->AddComponent<GameController>();
  holder->AddComponent<Checking>();
  controller->TutorialCar = BuildCar(settings, camera);
  BuildUi(*controller);
}

}  // namespace content
