#include "content/gameplay/LevelPieces.h"

#include "content/scenes/Shapes.h"
#include "content/scenes/Turntable.h"
#include "platform/engine/Renderer.h"
#include "platform/navigation/NavMeshNotWalkable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/TextMesh.h"

#include <array>
#include <cmath>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kYellow{1, 0.85f, 0.1f, 1};
const Color kDark{0.1f, 0.1f, 0.1f, 1};
const Color kRed{0.85f, 0.1f, 0.1f, 1};
const Color kConcrete{0.66f, 0.65f, 0.62f, 1};
const Color kSteel{0.45f, 0.47f, 0.5f, 1};

GameObject* Root(const char* name) { return GameObject::Create(name); }

engine::BoxCollider* Box(GameObject* go, Vector3 size, Vector3 centre, bool trigger) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
  box->SetIsTrigger(trigger);
  return box;
}

// A text standing in the scene, facing back along the object's forward axis (readable from the
// side a vehicle comes from).
void Sign(Transform* parent, Vector3 at, const char* text, float size, Color colour) {
  GameObject* go = GameObject::Create("Sign", parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalRotation(engine::Quat::Euler(0, 180, 0));
  auto* label = go->AddComponent<engine::TextMesh>();
  label->text = text;
  label->characterSize = size;
  label->anchor = engine::TextAnchor::MiddleCenter;
  label->alignment = engine::TextAlignment::Center;
  label->color = colour;
}

// ---- finish and obstacles ----

// The finish point: a trigger volume over a glowing pad, marked by corner posts and a tall beacon
// that is seen from down the street.
constexpr float kFinishSide = 9, kFinishHeight = 4, kBeaconHeight = 14;
GameObject* FinishMarker() {
  GameObject* root = Root("FinishMarker");
  Box(root, {kFinishSide, kFinishHeight, kFinishSide}, {0, kFinishHeight * 0.5f, 0}, true);
  Transform* t = root->transform();
  const Color green{0.15f, 0.85f, 0.3f, 1};
  Look("Pad", kCylinder, t, {0, 0.03f, 0}, {kFinishSide, 0.02f, kFinishSide}, green);
  Look("Ring", kCylinder, t, {0, 0.04f, 0}, {kFinishSide * 0.7f, 0.02f, kFinishSide * 0.7f}, {0.1f, 0.55f, 0.2f, 1});
  const float corner = kFinishSide * 0.5f - 0.3f;
  for (float x : {-corner, corner})
    for (float z : {-corner, corner}) {
      Look("Post", kCube, t, {x, 0.6f, z}, {0.25f, 1.2f, 0.25f}, kYellow);
      Look("Post cap", kCube, t, {x, 1.25f, z}, {0.3f, 0.1f, 0.3f}, kDark);
    }
  Look("Beacon", kCylinder, t, {0, kBeaconHeight * 0.5f, 0}, {0.5f, kBeaconHeight * 0.5f, 0.5f}, {0.3f, 1, 0.45f, 0.55f});
  Look("Beacon light", kSphere, t, {0, kBeaconHeight + 0.3f, 0}, {1.4f, 1.4f, 1.4f}, kYellow);
  return root;
}

// A traffic cone that can be knocked over.
GameObject* Cone() {
  GameObject* root = Root("Cone");
  Box(root, {0.45f, 0.75f, 0.45f}, {0, 0.375f, 0}, false);
  root->AddComponent<engine::Rigidbody>()->SetMass(4);
  Transform* t = root->transform();
  const Color orange{1, 0.42f, 0.05f, 1};
  Look("Base", kCube, t, {0, 0.03f, 0}, {0.5f, 0.06f, 0.5f}, {0.15f, 0.15f, 0.15f, 1});
  Look("Body", kCylinder, t, {0, 0.36f, 0}, {0.34f, 0.3f, 0.34f}, orange);
  Look("Band", kCylinder, t, {0, 0.42f, 0}, {0.3f, 0.06f, 0.3f}, Color::White());
  Look("Tip", kCylinder, t, {0, 0.7f, 0}, {0.14f, 0.05f, 0.14f}, orange);
  return root;
}

// A red-and-white road barrier that stays where it is put.
GameObject* Barrier() {
  GameObject* root = Root("Barrier");
  Box(root, {3, 1, 0.6f}, {0, 0.5f, 0}, false);
  Transform* t = root->transform();
  Look("Base", kCube, t, {0, 0.2f, 0}, {3, 0.4f, 0.6f}, {0.75f, 0.75f, 0.72f, 1});
  for (int i = 0; i < 5; ++i)
    Look("Stripe", kCube, t, {-1.2f + 0.6f * static_cast<float>(i), 0.7f, 0}, {0.6f, 0.6f, 0.5f},
         i % 2 == 0 ? kRed : Color::White());
  return root;
}

// The parking obstacles counted by the hit counter ("prop"). Their first look is white, the colour
// a hit's blinking toggles from and ends on.
GameObject* Barrel() {
  GameObject* root = Root("Barrel");
  auto* body = root->AddComponent<engine::CapsuleCollider>();
  body->SetRadius(0.35f);
  body->SetHeight(0.95f);
  body->SetCenter({0, 0.475f, 0});
  root->AddComponent<engine::Rigidbody>()->SetMass(25);
  Transform* t = root->transform();
  Look("Drum", kCylinder, t, {0, 0.475f, 0}, {0.7f, 0.475f, 0.7f}, Color::White());
  for (float y : {0.3f, 0.65f}) Look("Band", kCylinder, t, {0, y, 0}, {0.72f, 0.05f, 0.72f}, kRed);
  return root;
}

GameObject* Bollard() {
  GameObject* root = Root("Bollard");
  Box(root, {0.3f, 1.1f, 0.3f}, {0, 0.55f, 0}, false);
  Transform* t = root->transform();
  Look("Post", kCylinder, t, {0, 0.55f, 0}, {0.28f, 0.55f, 0.28f}, Color::White());
  Look("Band", kCylinder, t, {0, 0.85f, 0}, {0.3f, 0.07f, 0.3f}, kRed);
  Look("Cap", kSphere, t, {0, 1.1f, 0}, {0.28f, 0.12f, 0.28f}, kDark);
  return root;
}

// ---- course pieces ----

// Pedestrians keep this far off the water's edge, so off a harbour's quay wall too (it is thinner):
// a walking figure may run up to a metre ahead of its place on the navigation mesh.
constexpr float kWaterBank = 1.0f;

// Water that fails the level: a trigger volume under a water surface, kept out of the navigation
// mesh with its banks so that pedestrians walk round it. Copies are named "WaterCollider(Clone)",
// the name the vehicle's fail script knows.
GameObject* WaterCollider() {
  GameObject* root = Root("WaterCollider");
  Box(root, {1, 1, 1}, {0, 0.5f, 0}, true);
  auto* dry = root->AddComponent<engine::NavMeshNotWalkable>();
  dry->center = {0, 0.5f, 0};
  dry->size = {1 + 2 * kWaterBank, 1, 1 + 2 * kWaterBank};
  Look("Water", kCube, root->transform(), {0, 0.04f, 0}, {1, 0.02f, 1}, {0.16f, 0.42f, 0.66f, 1});
  Look("Glint", kCube, root->transform(), {0, 0.055f, 0}, {0.6f, 0.01f, 0.04f}, {0.55f, 0.75f, 0.9f, 1});
  return root;
}

void FitWater(GameObject* copy, Vector3 size) {
  copy->GetComponent<engine::BoxCollider>()->SetSize(size);
  copy->GetComponent<engine::BoxCollider>()->SetCenter({0, size.y * 0.5f, 0});
  auto* dry = copy->GetComponent<engine::NavMeshNotWalkable>();
  dry->size = {size.x + 2 * kWaterBank, size.y, size.z + 2 * kWaterBank};
  dry->center = {0, size.y * 0.5f, 0};
  Transform* t = copy->transform();
  t->Find("Water")->SetLocalScale({size.x, 0.02f, size.z});
  t->Find("Glint")->SetLocalScale({size.x * 0.6f, 0.01f, 0.04f * size.z});
}

// A pit in the road, a fail zone ("FailCollider"): dark inside a striped edge.
GameObject* Pit() {
  GameObject* root = Root("Pit");
  Box(root, {1, 1, 1}, {0, 0.5f, 0}, true);
  return root;
}

void FitPit(GameObject* copy, Vector3 size) {
  copy->GetComponent<engine::BoxCollider>()->SetSize(size);
  copy->GetComponent<engine::BoxCollider>()->SetCenter({0, size.y * 0.5f, 0});
  Transform* t = copy->transform();
  Look("Hole", kCube, t, {0, 0.03f, 0}, {size.x, 0.02f, size.z}, {0.05f, 0.05f, 0.06f, 1});
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < static_cast<int>(size.x / 1.5f); ++i)
      Look("Stripe", kCube, t, {-size.x * 0.5f + 0.75f + 1.5f * static_cast<float>(i), 0.045f, s * size.z * 0.5f},
           {0.75f, 0.02f, 0.4f}, i % 2 == 0 ? kYellow : kDark);
}

// A ramp rising along its forward axis from the ground at its origin to size.y at size.z: a
// sloping board with chevrons, held up by trusses, with a wall at its high end.
GameObject* Ramp() { return Root("Ramp"); }

void FitRamp(GameObject* copy, Vector3 size) {
  constexpr float kBoard = 0.3f;
  const float run = size.z, rise = size.y, width = size.x;
  const float slope = std::sqrt(run * run + rise * rise), angle = std::atan2(rise, run);
  Transform* t = copy->transform();
  const Vector3 centre{0, rise * 0.5f - kBoard * 0.5f * std::cos(angle), run * 0.5f + kBoard * 0.5f * std::sin(angle)};
  GameObject* board = Shape("Slope", kCube, t, centre, {width, kBoard, slope}, {0.9f, 0.75f, 0.15f, 1});
  board->transform()->SetLocalRotation(engine::Quat::Euler(-angle * engine::Mathf::Rad2Deg, 0, 0));
  for (int i = 1; i < static_cast<int>(slope / 2.5f); ++i)
    Look("Chevron", kCube, board->transform(), {0, 0.51f, -0.5f + static_cast<float>(i) * 2.5f / slope},
         {0.7f, 0.02f, 0.6f / slope}, kDark);
  for (float s : {-1.0f, 1.0f})
    Look("Truss", kCube, t, {s * (width * 0.5f - 0.15f), rise * 0.25f, run * 0.75f}, {0.3f, rise * 0.5f, run * 0.5f},
         kSteel);
  Shape("Back", kCube, t, {0, rise * 0.5f, run - 0.15f}, {width, rise, 0.3f}, kSteel);
}

// A flat deck at size.y above the ground, size.z long along its forward axis from its origin, on
// piers, with kerbs along both sides that keep a vehicle on it.
GameObject* Deck() { return Root("Deck"); }

void FitDeck(GameObject* copy, Vector3 size) {
  constexpr float kSlab = 0.4f, kKerb = 0.45f;
  const float width = size.x, height = size.y, length = size.z;
  Transform* t = copy->transform();
  Shape("Slab", kCube, t, {0, height - kSlab * 0.5f, length * 0.5f}, {width, kSlab, length}, kConcrete);
  for (float s : {-1.0f, 1.0f}) {
    Shape("Kerb", kCube, t, {s * (width * 0.5f - 0.2f), height + kKerb * 0.5f, length * 0.5f}, {0.4f, kKerb, length}, kRed);
    for (float z = 1; z < length; z += 5)
      Look("Pier", kCube, t, {s * (width * 0.5f - 0.6f), (height - kSlab) * 0.5f, z}, {0.6f, height - kSlab, 0.6f}, kSteel);
  }
}

// A respawn marker: a gate over the course with a trigger tagged "Reset" under it. Passing it hides
// the gate, and the trigger (facing along the course) becomes where the vehicle is sent back to.
GameObject* RespawnMarker() {
  GameObject* gate = Root("RespawnMarker");
  Transform* t = gate->transform();
  const Color blue{0.2f, 0.45f, 0.85f, 1};
  for (float s : {-1.0f, 1.0f}) Look("Post", kCube, t, {s * 6.5f, 2.5f, 0}, {0.4f, 5, 0.4f}, blue);
  Look("Banner", kCube, t, {0, 5.2f, 0}, {13.4f, 0.9f, 0.2f}, Color::White());
  Sign(t, {0, 5.2f, -0.15f}, "CHECKPOINT", 0.6f, blue);
  GameObject* marker = GameObject::Create("Respawn", t);
  marker->tag = "Reset";
  Box(marker, {12, 4, 2}, {0, 2, 0}, true);
  return gate;
}

// A balloon floating at a checkpoint: light, without weight, it drifts off when a vehicle hits it.
GameObject* Balloon() {
  GameObject* root = Root("Balloon");
  auto* ball = root->AddComponent<engine::SphereCollider>();
  ball->SetRadius(0.55f);
  ball->SetCenter({0, 2.2f, 0});
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(0.3f);
  body->SetUseGravity(false);
  body->SetDrag(1.5f);
  Look("Ball", kSphere, root->transform(), {0, 2.2f, 0}, {1.1f, 1.3f, 1.1f}, {0.95f, 0.2f, 0.45f, 1});
  Look("String", kCube, root->transform(), {0, 1.05f, 0}, {0.03f, 1.0f, 0.03f}, Color::White());
  return root;
}

// A coin to pick up (tag "Coin"): a gold disc standing on its edge, turning.
GameObject* Coin() {
  GameObject* root = Root("Coin");
  auto* volume = root->AddComponent<engine::SphereCollider>();
  volume->SetRadius(1.2f);
  volume->SetCenter({0, 1.3f, 0});
  volume->SetIsTrigger(true);
  GameObject* disc = GameObject::Create("Disc", root->transform());
  disc->transform()->SetLocalPosition({0, 1.3f, 0});
  disc->AddComponent<Turntable>()->degreesPerSecond = 180;
  GameObject* face = Look("Face", kCylinder, disc->transform(), {0, 0, 0}, {1.1f, 0.06f, 1.1f}, {1, 0.8f, 0.15f, 1});
  face->transform()->SetLocalRotation(engine::Quat::Euler(90, 0, 0));
  Look("Rim", kCylinder, face->transform(), {0, 0, 0}, {0.8f, 1.3f, 0.8f}, {0.95f, 0.65f, 0.1f, 1});
  return root;
}

// ---- the emergencies ----

// A small house on fire: smoke rising from the roof all along, and flames ("Flames") the rescue
// finale lights when the crews arrive.
GameObject* BurningHouse() {
  GameObject* root = Root("BurningHouse");
  Transform* t = root->transform();
  const Color wall{0.78f, 0.68f, 0.55f, 1}, roof{0.45f, 0.2f, 0.15f, 1}, soot{0.16f, 0.14f, 0.13f, 1};
  Shape("House", kCube, t, {0, 3, 0}, {10, 6, 8}, wall);
  Look("Roof", kCube, t, {0, 6.4f, 0}, {10.6f, 0.8f, 8.6f}, roof);
  for (float x : {-2.5f, 2.5f}) {
    Look("Window", kCube, t, {x, 3.2f, -4.03f}, {1.8f, 1.6f, 0.05f}, {1, 0.55f, 0.1f, 1});
    Look("Soot", kCube, t, {x, 4.4f, -4.04f}, {2.0f, 0.8f, 0.04f}, soot);
  }
  Look("Door", kCube, t, {0, 1.1f, -4.03f}, {1.4f, 2.2f, 0.05f}, soot);
  GameObject* smoke = GameObject::Create("Smoke", t);
  smoke->transform()->SetLocalPosition({1, 7, 0});
  auto* plume = smoke->AddComponent<engine::ParticleSystem>();
  plume->ApplyEffect("smoke");
  plume->main.playOnAwake = true;
  GameObject* flames = GameObject::Create("Flames", t);
  for (float x : {-2.5f, 2.5f}) {
    GameObject* fire = GameObject::Create("Fire", flames->transform());
    fire->transform()->SetLocalPosition({x, 3.5f, -4.5f});
    auto* burn = fire->AddComponent<engine::ParticleSystem>();
    burn->ApplyEffect("fire");
    burn->main.playOnAwake = true;
  }
  return root;
}

// A stretcher with the patient on it.
GameObject* Stretcher() {
  GameObject* root = Root("Stretcher");
  Transform* t = root->transform();
  for (float x : {-0.3f, 0.3f})
    for (float z : {-0.85f, 0.85f}) {
      Look("Leg", kCube, t, {x, 0.4f, z}, {0.05f, 0.8f, 0.05f}, kSteel);
      Look("Wheel", kSphere, t, {x, 0.08f, z}, {0.16f, 0.16f, 0.16f}, kDark);
    }
  Look("Frame", kCube, t, {0, 0.82f, 0}, {0.66f, 0.06f, 2.0f}, kSteel);
  Look("Mattress", kCube, t, {0, 0.9f, 0}, {0.6f, 0.1f, 1.9f}, {0.2f, 0.55f, 0.85f, 1});
  Look("Blanket", kCube, t, {0, 1.0f, -0.2f}, {0.55f, 0.12f, 1.3f}, {0.9f, 0.92f, 0.95f, 1});
  Look("Head", kSphere, t, {0, 1.05f, 0.7f}, {0.26f, 0.24f, 0.28f}, {0.85f, 0.66f, 0.5f, 1});
  return root;
}

// ---- the race circuit ----

// A start and finish gantry over the road: two towers and a chequered beam with the circuit's name.
GameObject* Gantry() {
  GameObject* root = Root("Gantry");
  Transform* t = root->transform();
  for (float s : {-1.0f, 1.0f}) Shape("Tower", kCube, t, {s * 8.6f, 3.5f, 0}, {1, 7, 1}, kSteel);
  for (int i = 0; i < 16; ++i)
    Look("Check", kCube, t, {-7.5f + static_cast<float>(i), 6.6f + (i % 2) * 0.5f, 0}, {1, 0.5f, 0.4f}, Color::White());
  for (int i = 0; i < 16; ++i)
    Look("Check", kCube, t, {-7.5f + static_cast<float>(i), 7.1f - (i % 2) * 0.5f, 0}, {1, 0.5f, 0.4f}, kDark);
  Sign(t, {0, 8.2f, -0.3f}, "SIRENS CITY CIRCUIT", 0.7f, kYellow);
  for (int i = 0; i < 16; ++i)
    Look("Line", kCube, t, {-7.5f + static_cast<float>(i), 0.03f, 0}, {1, 0.02f, 1}, i % 2 == 0 ? Color::White() : kDark);
  return root;
}

// A grandstand: stepped seats under a roof, facing along its forward axis.
GameObject* Grandstand() {
  GameObject* root = Root("Grandstand");
  Transform* t = root->transform();
  const std::array<Color, 3> crowd{{{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.8f, 1}, {0.9f, 0.8f, 0.2f, 1}}};
  for (int step = 0; step < 5; ++step) {
    const float y = 0.5f + 0.8f * static_cast<float>(step), z = 1.2f * static_cast<float>(step);
    Shape("Step", kCube, t, {0, y * 0.5f, z}, {30, y, 1.2f}, kConcrete);
    Look("Crowd", kCube, t, {0, y + 0.3f, z}, {28, 0.6f, 0.5f}, crowd[static_cast<size_t>(step) % crowd.size()]);
  }
  Look("Roof", kCube, t, {0, 8, 3}, {31, 0.3f, 8}, kSteel);
  for (float x : {-15.0f, 15.0f}) Look("Column", kCube, t, {x, 4, 6.5f}, {0.4f, 8, 0.4f}, kSteel);
  return root;
}

// A wall of tyres guarding a corner.
GameObject* TyreWall() {
  GameObject* root = Root("TyreWall");
  Transform* t = root->transform();
  Box(root, {6, 1.2f, 1}, {0, 0.6f, 0}, false);
  for (int i = 0; i < 6; ++i)
    for (int level = 0; level < 2; ++level)
      Look("Tyre", kCylinder, t, {-2.5f + static_cast<float>(i), 0.3f + 0.6f * static_cast<float>(level), 0},
           {0.95f, 0.3f, 0.95f}, (i + level) % 2 == 0 ? kDark : Color{0.8f, 0.1f, 0.1f, 1});
  return root;
}

// A boat moored in the harbour.
GameObject* Boat() {
  GameObject* root = Root("Boat");
  Transform* t = root->transform();
  Look("Hull", kCube, t, {0, 0.5f, 0}, {3, 1, 9}, Color::White());
  Look("Stripe", kCube, t, {0, 0.75f, 0}, {3.05f, 0.2f, 9.05f}, {0.15f, 0.3f, 0.6f, 1});
  Look("Cabin", kCube, t, {0, 1.5f, -1}, {2.2f, 1.2f, 3}, {0.85f, 0.85f, 0.8f, 1});
  Look("Mast", kCylinder, t, {0, 4, 1.5f}, {0.12f, 3, 0.12f}, kSteel);
  return root;
}

constexpr std::array<LevelPiece, 18> kPieces{{
    {"FinishMarker", FinishMarker, nullptr, {}},
    {"Cone", Cone, nullptr, {}, "prop"},
    {"Barrier", Barrier, nullptr, {}},
    {"Barrel", Barrel, nullptr, {}, "prop"},
    {"Bollard", Bollard, nullptr, {}, "prop"},
    {"WaterCollider", WaterCollider, FitWater, {14, 1.2f, 8}},
    {"Pit", Pit, FitPit, {14, 1.2f, 6}, "FailCollider"},
    {"Ramp", Ramp, FitRamp, {7, 1.5f, 9}},
    {"Deck", Deck, FitDeck, {7, 1.5f, 10}},
    {"RespawnMarker", RespawnMarker, nullptr, {}},
    {"Balloon", Balloon, nullptr, {}},
    {"Coin", Coin, nullptr, {}, "Coin"},
    {"BurningHouse", BurningHouse, nullptr, {}},
    {"Stretcher", Stretcher, nullptr, {}},
    {"Gantry", Gantry, nullptr, {}},
    {"Grandstand", Grandstand, nullptr, {}},
    {"TyreWall", TyreWall, nullptr, {}},
    {"Boat", Boat, nullptr, {}},
}};
}  // namespace

std::span<const LevelPiece> LevelPieces() { return kPieces; }

}  // namespace content
