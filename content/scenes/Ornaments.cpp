/*
 * Builds scene decorations from primitive shapes and returns each as one GameObject with its parts
 * as children, so that moving the object moves the whole ornament. The helicopter and the
 * paraglider read OrnamentSettings afresh at each build and copy the numbers into components,
 * which do the moving from then on; the pad uses no settings. The paraglider's motor and animator
 * are created before GliderFlight, which is handed pointers to both.
 */
#include "content/scenes/Ornaments.h"

#include "content/scenes/GliderFlight.h"
#include "content/scenes/OrnamentSettings.h"
#include "content/scenes/Shapes.h"
#include "game/HeliFansRotation.h"
#include "game/Paraglider.h"
#include "platform/animation/AnimatorController.h"
#include "platform/vehicle/CarMotor.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
const Color kRed{0.82f, 0.08f, 0.06f, 1}, kWhite{0.95f, 0.95f, 0.93f, 1}, kDark{0.12f, 0.12f, 0.13f, 1};
const Color kGlass{0.15f, 0.22f, 0.3f, 1}, kMetal{0.6f, 0.6f, 0.62f, 1}, kPad{0.2f, 0.22f, 0.24f, 1};

// Helicopter sizes in metres: the cabin, the tail boom, the skids and the rotors.
constexpr float kCabinLength = 4.4f, kCabinWidth = 2.0f, kCabinHeight = 2.0f, kSkidHeight = 0.45f;
constexpr float kBoomLength = 4.6f, kMainRotor = 10.5f, kTailRotor = 1.7f;

// The paraglider: the wing's span and height above the pilot, and its cells.
constexpr float kWingSpan = 8, kWingHeight = 6;
constexpr int kWingCells = 7;
const Color kWingColours[2] = {{1, 0.55f, 0.05f, 1}, {0.1f, 0.35f, 0.85f, 1}};

// Two crossed blades of length across, chord wide, turning in the object's plane normal to axis.
void Blades(Transform* rotor, float length, float chord, bool vertical) {
  for (int i = 0; i < 2; ++i) {
    GameObject* blade = Look("Blade", kCube, rotor, {0, 0, 0},
                             vertical ? Vector3{length, 0.05f, chord} : Vector3{0.05f, length, chord}, kDark);
    // The second blade gets a quarter turn about the rotor's own axis, so both stay in the plane
    // of the spin.
    if (i == 1)
      blade->transform()->SetLocalRotation(
          engine::Quat::AngleAxis(90, vertical ? engine::Vec3::up : engine::Vec3::right));
  }
}

// Makes an empty pivot for the blades to hang from, so they turn while the mast and fin stay put.
// Exactly one of the x and y flags is set.
Transform* Spinner(const char* name, Transform* parent, Vector3 at, int speed, bool aboutY) {
  GameObject* rotor = GameObject::Create(name, parent);
  rotor->transform()->SetLocalPosition(at);
  auto* spin = rotor->AddComponent<HeliFansRotation>();
  spin->speed = speed;
  spin->x = !aboutY;
  spin->y = aboutY;
  return rotor->transform();
}
}  // namespace

GameObject* BuildHelipad(Transform* parent, Vector3 centre, float diameter) {
  GameObject* pad =
      Look("Helipad", kCylinder, parent, centre + Vector3{0, 0.05f, 0}, {diameter, 0.05f, diameter}, kPad);
  Transform* t = pad->transform();
  // Markings, in the pad's units: across is a share of the diameter, up a share of its 0.1 m.
  Look("Ring", kCylinder, t, {0, 0.6f, 0}, {0.86f, 0.2f, 0.86f}, kWhite);
  // A pad-coloured disc laid over the white one leaves only a band: on a 14 m pad they are 11.2 m
  // and 12.04 m across, so the band is 0.42 m wide.
  Look("Inner", kCylinder, t, {0, 0.8f, 0}, {0.8f, 0.2f, 0.8f}, kPad);
  for (float x : {-0.16f, 0.16f}) Look("H", kCube, t, {x, 1.0f, 0}, {0.07f, 0.2f, 0.44f}, kWhite);
  Look("H", kCube, t, {0, 1.0f, 0}, {0.32f, 0.2f, 0.07f}, kWhite);
  return pad;
}

GameObject* BuildHelicopter(Transform* parent, Vector3 position, float heading) {
  const OrnamentSettings s = OrnamentSettings::Load();
  GameObject* heli = GameObject::Create("Helicopter", parent);
  heli->transform()->SetPositionAndRotation(position, engine::Quat::Euler(0, heading, 0));
  Transform* h = heli->transform();
  const float cabinY = kSkidHeight + kCabinHeight * 0.5f;
  Look("Cabin", kSphere, h, {0, cabinY, 0}, {kCabinWidth, kCabinHeight, kCabinLength}, kWhite);
  Look("Belly band", kSphere, h, {0, cabinY - 0.35f, 0.05f},
       {kCabinWidth + 0.02f, kCabinHeight * 0.55f, kCabinLength * 0.96f}, kRed);
  Look("Canopy", kSphere, h, {0, cabinY + 0.25f, kCabinLength * 0.22f},
       {kCabinWidth * 0.9f, kCabinHeight * 0.7f, kCabinLength * 0.55f}, kGlass);
  Look("Tail boom", kCube, h, {0, cabinY + 0.3f, -kCabinLength * 0.4f - kBoomLength * 0.5f}, {0.35f, 0.4f, kBoomLength},
       kWhite);
  // The boom's rear end, -1.76 - 4.6 = -6.36. The fin and tail rotor are placed from it, so they
  // follow a change of cabin or boom length.
  const float tailZ = -kCabinLength * 0.4f - kBoomLength;
  Look("Tail fin", kCube, h, {0, cabinY + 0.9f, tailZ + 0.2f}, {0.1f, 1.3f, 0.7f}, kRed);
  for (float x : {-0.85f, 0.85f}) {
    Look("Skid", kCube, h, {x, 0.05f, 0.1f}, {0.1f, 0.1f, kCabinLength * 0.95f}, kMetal);
    for (float z : {-0.9f, 0.9f})
      Look("Strut", kCube, h, {x * 0.85f, kSkidHeight * 0.5f, z}, {0.08f, kSkidHeight, 0.08f}, kMetal);
  }
  for (float x : {-1.0f, 1.0f}) {
    Look("Cross", kCube, h, {x * (kCabinWidth * 0.5f - 0.02f), cabinY + 0.1f, -0.7f}, {0.05f, 0.7f, 0.22f}, kRed);
    Look("Cross", kCube, h, {x * (kCabinWidth * 0.5f - 0.02f), cabinY + 0.1f, -0.7f}, {0.05f, 0.22f, 0.7f}, kRed);
  }
  Look("Mast", kCylinder, h, {0, kSkidHeight + kCabinHeight + 0.1f, 0}, {0.25f, 0.2f, 0.25f}, kDark);
  Blades(Spinner("Main rotor", h, {0, kSkidHeight + kCabinHeight + 0.32f, 0}, s.mainRotorSpeed, true), kMainRotor,
         0.32f, true);
  Blades(Spinner("Tail rotor", h, {0.25f, cabinY + 0.35f, tailZ + 0.2f}, s.tailRotorSpeed, false), kTailRotor, 0.14f,
         false);
  return heli;
}

GameObject* BuildParaglider(Transform* parent, Vector3 centre) {
  const OrnamentSettings s = OrnamentSettings::Load();
  const float height = (s.lowest + s.highest) * 0.5f;
  // It starts on its circle, heading round it: the radius a motor at the mean speed turns.
  const float speed = (s.gliderSlowSpeed + s.gliderFastSpeed) * 0.5f;
  // Radius is speed over turn rate in radians: 6 / 0.157, about 38 m with the defaults. A turn
  // rate of 0 is allowed, so it takes radius 0 instead of a division by zero.
  const float radius = s.gliderTurnRate > 0 ? speed / (s.gliderTurnRate * engine::Mathf::Deg2Rad) : 0;
  GameObject* glider = GameObject::Create("Paraglider", parent);
  glider->transform()->SetPositionAndRotation(centre + Vector3{-radius, height, 0}, engine::Quat::Identity());
  Transform* g = glider->transform();

  // The pilot in a harness with the motor's cage behind, lines up to the wing's cells in an arc.
  Look("Pilot", engine::PrimitiveType::Capsule, g, {0, 0, 0}, {0.5f, 0.6f, 0.5f}, {0.2f, 0.2f, 0.3f, 1});
  Look("Helmet", kSphere, g, {0, 0.75f, 0}, {0.3f, 0.3f, 0.3f}, kWhite);
  Look("Cage", kCylinder, g, {0, 0.1f, -0.45f}, {1.4f, 0.04f, 1.4f}, kMetal)
      ->transform()
      ->SetLocalRotation(engine::Quat::AngleAxis(90, engine::Vec3::right));
  for (int i = 0; i < kWingCells; ++i) {
    // Runs from -0.8 to 0.8: the middle cell, i = 3, sits at 0 and the full 6 m, and the end cells
    // come down to about 5.64 m.
    const float a = (static_cast<float>(i) / (kWingCells - 1) - 0.5f) * 1.6f;  // radians across the arc
    const Vector3 at{std::sin(a) * kWingSpan * 0.55f, kWingHeight * (0.8f + 0.2f * std::cos(a)), 0};
    GameObject* cell =
        Look("Wing cell", kCube, g, at, {kWingSpan / kWingCells + 0.05f, 0.25f, 2.2f}, kWingColours[i % 2]);
    cell->transform()->SetLocalRotation(engine::Quat::AngleAxis(-a * engine::Mathf::Rad2Deg, engine::Vec3::forward));
    // Centred halfway to the cell and as long as the distance to it, so once its z axis points at
    // the cell it joins pilot and wing.
    GameObject* line = Look("Line", kCube, g, at * 0.5f, {0.02f, 0.02f, engine::Vec3::Magnitude(at)}, kDark);
    line->transform()->SetLocalRotation(engine::Quat::LookRotation(at));
  }

  auto* motor = glider->AddComponent<vehicle::CarMotor>();
  motor->topSpeed = s.gliderFastSpeed;
  motor->acceleration = 1;
  motor->turnRate = s.gliderTurnRate;
  motor->steer = 1;
  // Setting both starts the glider at its fast speed instead of from rest.
  motor->velocity = motor->targetVelocity = s.gliderFastSpeed;
  auto* animator = glider->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Animators/Paraglider"));
  glider->AddComponent<Paraglider>()->paraglider = animator;
  auto* pilot = glider->AddComponent<GliderFlight>();
  pilot->motor = motor;
  pilot->animator = animator;
  pilot->slowSpeed = s.gliderSlowSpeed;
  pilot->fastSpeed = s.gliderFastSpeed;
  pilot->throttlePeriod = s.throttlePeriod;
  pilot->climbRate = s.climbRate;
  pilot->sinkRate = s.sinkRate;
  // The settings count from the ground point, these limits in world height: with centre.y at 3 the
  // defaults give 19 and 43, and the start, at 31, lies between them.
  pilot->lowest = centre.y + s.lowest;
  pilot->highest = centre.y + s.highest;
  return glider;
}

}  // namespace content
