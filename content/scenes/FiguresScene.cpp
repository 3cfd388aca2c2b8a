/*
 * Sets out three rows of figures, a stretcher bearer and two parked vehicles before a fixed
 * camera. Row turns each table entry into a figure with an animator and a FigureShowcase, which
 * then holds the entry's state and parameter while the scene runs. The bearer has no animator and
 * is posed directly. One seed runs through all the figures in building order, so adding or
 * removing an entry changes the seeds of those after it.
 */
#include "content/scenes/FiguresScene.h"

#include "content/scenes/FigureShowcase.h"
#include "content/scenes/QuitOnEscape.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/VehicleLook.h"
#include "content/scenes/Widgets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/figures/Figure.h"
#include "platform/figures/FigureBody.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleFactory.h"

#include <string>
#include <vector>

namespace content {

using engine::FigureKind;
using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kCitizen = "Mirelund/Animators/LocomotionController";
constexpr const char* kWorker = "Mirelund/Animators/Mercadeiro";
constexpr const char* kPassenger = "Animators/Passenger";
// Between the figures of a row, and between the rows, in metres.
constexpr float kSpacing = 1.4f, kRowGap = 3.0f;

// One figure on show: its kind, controller, the state held and the parameter that holds it.
struct Shown {
  // Either string may be empty. Without a state, the parameter alone leads the animator; without a
  // parameter, the state is simply played. The value matters for an int parameter only, as a bool
  // one is set to true.
  FigureKind kind;
  const char* controller;
  std::string state, parameter;
  int value = 1;
};

// A seat under a sitting figure, its top just under the thighs.
void Bench(engine::Transform* figure, float height) {
  // Ankle and shin are shares of the body height, so their sum times height is the knee's height;
  // 0.92 of that is the seat's top. The cube is centred at half the seat height and so reaches
  // down to the ground.
  const float seat = height * (engine::FigureBody::kAnkle + engine::FigureBody::kShin) * 0.92f;
  Look("Bench", engine::PrimitiveType::Cube, figure, {0, seat * 0.5f, -0.05f}, {0.6f, seat, 0.45f},
       {0.45f, 0.3f, 0.18f, 1});
}

// Spreads the row evenly about x = 0 and counts seed up by one for each figure; seed is a
// reference, so the next row carries on from there. An empty row builds nothing.
void Row(const std::vector<Shown>& row, float z, uint64_t& seed) {
  // Eight figures have seven gaps of 1.4 m, so they stand from x -4.9 to 4.9.
  const float left = -0.5f * kSpacing * static_cast<float>(row.size() - 1);
  for (size_t i = 0; i < row.size(); ++i) {
    const Shown& s = row[i];
    GameObject* go = GameObject::Create(s.state.empty() ? "Figure" : s.state.c_str());
    go->transform()->SetPosition({left + kSpacing * static_cast<float>(i), 0, z});
    go->transform()->SetEulerAngles({0, 180, 0});  // facing the camera
    engine::Figure* figure = engine::Figure::Attach(go, s.kind, seed++);
    auto* animator = go->AddComponent<engine::Animator>();
    // The motion goes to FigureShowcase's empty OnAnimatorMove, which drops it, so walkers keep
    // their place in the row.
    animator->applyRootMotion = true;
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Load(s.controller));
    auto* showcase = go->AddComponent<FigureShowcase>();
    showcase->state = s.state;
    showcase->parameter = s.parameter;
    showcase->value = s.value;
    // Only an entry that names the state "Sit" gets a bench; one led to sitting by its parameter
    // alone would have none. The size follows this figure's own height.
    if (s.state == "Sit") Bench(go->transform(), figure->look.height);
  }
}

// A stretcher bearer: carrying is posed by hand, as the carriers' own code will.
void Bearer(Vector3 at, uint64_t seed) {
  GameObject* go = GameObject::Create("carry");
  go->transform()->SetPosition(at);
  go->transform()->SetEulerAngles({0, 180, 0});
  engine::Figure* figure = engine::Figure::Attach(go, FigureKind::Medic, seed);
  // Switched off so that the carrying pose set here is the one that stays.
  figure->animated = false;
  figure->pose.action = engine::FigureAction::Carry;
  // A child of the bearer, so it turns along. Its middle is 1 m ahead and it is 1.9 m long, so it
  // reaches from 0.05 m to 1.95 m in front of the body.
  Look("Stretcher", engine::PrimitiveType::Cube, go->transform(), {0, figure->look.height * 0.42f, 1.0f},
       {0.6f, 0.05f, 1.9f}, {0.9f, 0.9f, 0.88f, 1});
}
// The first vehicle of kind parked at, turned by yaw degrees, its light bar flashing.
void Parked(const vehicle::VehicleCatalog& catalog, const char* kind, Vector3 at, float yaw) {
  const auto models = catalog.OfKind(kind);
  // A catalogue without this kind just leaves the place empty.
  if (models.empty()) return;
  GameObject* shown = vehicle::VehicleFactory::BuildModel(*models.front(), at, engine::Quat::Euler({0, yaw, 0}));
  DressVehicle(shown->transform(), *models.front());
  // A model without a light bar is still shown.
  if (auto* bar = shown->GetComponentInChildren<vehicle::LightBar>()) bar->SetFlashing(true);
}
}  // namespace

void BuildFiguresScene() {
  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->intensity = 1.0f;
  sun->transform()->SetEulerAngles({45, 150, 0});
  Look("Square", engine::PrimitiveType::Plane, nullptr, {0, 0, 2}, {4, 1, 3}, {0.62f, 0.6f, 0.56f, 1});

  // The fixed start gives the same seeds on every run: 1 to 8 for the front row, 9 to 16 for the
  // middle, 17 to 23 for the back, and 24 for the bearer.
  uint64_t seed = 1;
  // Walking is named twice: as the state to play and as the parameter kept set for it.
  Row({{FigureKind::Adult, kCitizen, "walk", "walk"},
       {FigureKind::Adult, kCitizen, "walk", "walk"},
       {FigureKind::Child, kCitizen, "walk", "walk"},
       {FigureKind::Worker, kWorker, "walk", "walk"},
       {FigureKind::Merchant, kWorker, "walk", "walk"},
       {FigureKind::Zombie, kCitizen, "walk", "walk"},
       {FigureKind::Passenger, kCitizen, "walk", "walk"},  // the passenger's own walk moves by its agent
       {FigureKind::Medic, kCitizen, "walk", "walk"}},
      0, seed);
  Row({{FigureKind::Adult, kCitizen, "idle", ""},
       {FigureKind::Adult, kCitizen, "run", "run"},
       {FigureKind::Adult, kCitizen, "look-around", ""},
       {FigureKind::Adult, kCitizen, "talk", ""},
       {FigureKind::Adult, kCitizen, "fight", ""},
       {FigureKind::Adult, kCitizen, "fight-win", ""},
       {FigureKind::Adult, kCitizen, "fight-lose", ""},
       {FigureKind::Adult, kCitizen, "eat", ""}},
      kRowGap, seed);
  // The first and last entries name no state, so FigureShowcase only keeps their parameter at 1
  // and 10 and never calls Play for them.
  Row({{FigureKind::Worker, kWorker, "", "Num_Mercadeiro", 1},
       {FigureKind::Merchant, kWorker, "greet", ""},
       {FigureKind::Passenger, kPassenger, "GetIn", ""},
       {FigureKind::Passenger, kPassenger, "Sit", "PassengerState", 2},
       {FigureKind::Zombie, kCitizen, "idle", ""},
       {FigureKind::Child, kCitizen, "run", "run"},
       {FigureKind::Passenger, kPassenger, "", "PassengerState", 10}},
      2 * kRowGap, seed);
  Bearer({-0.5f * kSpacing * 7 + kSpacing * 7, 0, 2 * kRowGap}, seed);
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  Parked(catalog, vehicle::VehicleModel::kFireTruck, {-5.5f, 0, 12.5f}, 130);
  Parked(catalog, vehicle::VehicleModel::kAmbulance, {5, 0, 12}, 230);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->fieldOfView = 50;
  camera->transform()->SetPosition({0, 4.2f, -8.0f});
  // Aims at a point between the middle row at z 3 and the back row at z 6. The camera looks along
  // +z, which is why the figures are turned by 180 degrees.
  camera->transform()->LookAt(Vector3{0, 1.0f, 4.0f});

  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<engine::Canvas>();
  hud->AddComponent<QuitOnEscape>();
  // The caption names the figures from left to right in the order of the tables above, so a change
  // to a row needs one here too.
  Label("Title", hud->transform(), {0, 1}, {20, -14}, {1240, 90}, 20,
        "Figures. Front: adult, adult, child, worker, merchant, zombie, passenger, medic, walking.\n"
        "Middle: stand, run, look around, talk, fight, cheer, cower, eat.\n"
        "Back: work, wave, climb in, sit, zombie standing, child running, lie, carry.");
}

}  // namespace content
