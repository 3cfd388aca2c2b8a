#include "content/scenes/VehicleLook.h"

#include "content/scenes/SceneShapes.h"
#include "platform/engine/Renderer.h"
#include "platform/vehicle/VehicleFactory.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {
constexpr auto kCube = engine::PrimitiveType::Cube;
const Color kChassis{0.13f, 0.13f, 0.14f, 1}, kGlass{0.12f, 0.16f, 0.22f, 1}, kMetal{0.72f, 0.72f, 0.74f, 1};
const Color kHeadlight{1, 0.95f, 0.75f, 1}, kTailLight{1, 0.45f, 0, 1}, kBlueLamp{0.1f, 0.3f, 1, 1};
const Color kRedLamp{0.95f, 0.08f, 0.05f, 1}, kRescueRed{0.85f, 0.05f, 0.05f, 1};

// The body's proportions, from the vehicle's body data.
struct Frame {
  explicit Frame(const vehicle::VehicleModel::Body& b)
      : w(b.size.x),
        len(b.size.z),
        r(b.wheelRadius),
        top(b.wheelRadius + b.size.y),
        underside(1.9f * b.wheelRadius),
        height(top - underside),
        front(len * 0.5f),
        back(-len * 0.5f),
        side(w * 0.5f) {}
  float w, len, r;
  float top;        // the roof
  float underside;  // the body's lower edge, just under the wheel tops
  float height, front, back, side;
};

void HideBodyBox(Transform* root) {
  if (Transform* box = root->Find("Body"))
    if (auto* renderer = box->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

// The cab (its top at cabTop, cabLength long), the body box from the cab back to the rear, both
// in paint, on a dark chassis.
void Shell(Transform* look, const Frame& f, float cabTop, float cabLength, float bodyFront, Color paint) {
  const float bodyLength = bodyFront - f.back;
  Look("Cab", kCube, look, {0, (f.underside + cabTop) * 0.5f, f.front - cabLength * 0.5f},
       {f.w, cabTop - f.underside, cabLength}, paint);
  Look("Body", kCube, look, {0, f.underside + f.height * 0.5f, f.back + bodyLength * 0.5f}, {f.w, f.height, bodyLength},
       paint);
  Look("Chassis", kCube, look, {0, (0.7f * f.r + f.underside) * 0.5f, 0},
       {0.6f * f.w, f.underside - 0.7f * f.r, 0.92f * f.len}, kChassis);
}

// Windscreen and side windows in the upper part of a cab whose top is cabTop and length cabLength.
void CabWindows(Transform* look, const Frame& f, float cabTop, float cabLength) {
  const float windowHeight = 0.4f * (cabTop - f.underside), windowY = cabTop - 0.08f - windowHeight * 0.5f;
  Look("Windscreen", kCube, look, {0, windowY, f.front + 0.01f}, {0.86f * f.w, windowHeight, 0.04f}, kGlass);
  for (float s : {-1.0f, 1.0f})
    Look("Side window", kCube, look, {s * (f.side + 0.01f), windowY, f.front - 0.3f * cabLength},
         {0.04f, windowHeight, 0.45f * cabLength}, kGlass);
}

// Head lamps at headY on the front, tail lamps at tailY on the back, bumpers front and back.
void LampsAndBumpers(Transform* look, const Frame& f, float headY, float tailY) {
  for (float s : {-1.0f, 1.0f}) {
    Look("Headlight", kCube, look, {s * 0.34f * f.w, headY, f.front + 0.02f}, {0.4f, 0.14f, 0.04f}, kHeadlight);
    Look("Tail light", kCube, look, {s * 0.4f * f.w, tailY, f.back - 0.02f}, {0.22f, 0.3f, 0.04f}, kTailLight);
  }
  for (float z : {f.front + 0.1f, f.back - 0.1f})
    Look("Bumper", kCube, look, {0, f.underside + 0.1f, z}, {f.w, 0.3f, 0.2f}, kMetal);
}

// Dark tyres with a grey rim and a bar across it. A wheel model is a cylinder on its axle (local y), 1 across.
void Rims(Transform* root) {
  for (const char* name : vehicle::VehicleFactory::kWheelNames) {
    Transform* wheel = root->Find(name);
    if (!wheel) continue;
    if (auto* tyre = wheel->gameObject()->GetComponent<engine::Renderer>())
      tyre->material.color = {0.06f, 0.06f, 0.07f, 1};
    Look("Rim", engine::PrimitiveType::Cylinder, wheel, {0, 0, 0}, {0.6f, 1.04f, 0.6f}, kMetal);
    Look("Spoke", kCube, wheel, {0, 0, 0}, {0.6f, 2.1f, 0.1f}, kChassis);
  }
}

// A red cab and body on a dark chassis, a white band round them, windows, lights, side lockers
// and a ladder on the roof.
void DressFireTruck(Transform* look, const Frame& f) {
  const float cabLength = 0.3f * f.len, cabTop = f.underside + 0.88f * f.height;
  const float bodyFront = f.front - cabLength - 0.08f;  // a narrow gap between cab and body
  const float bodyLength = bodyFront - f.back;
  Shell(look, f, cabTop, cabLength, bodyFront, {0.78f, 0.04f, 0.04f, 1});
  const float band = f.underside + 0.25f * f.height;  // the white band's middle; the lamps keep clear of it
  Look("Band", kCube, look, {0, band, 0}, {f.w + 0.04f, 0.16f, f.len + 0.04f}, Color::White());
  CabWindows(look, f, cabTop, cabLength);
  LampsAndBumpers(look, f, band - 0.16f, band + 0.3f);

  for (float s : {-1.0f, 1.0f}) {
    Look("Beacon", kCube, look, {s * 0.14f * f.w, cabTop + 0.07f, f.front - 0.35f}, {0.26f * f.w, 0.14f, 0.3f},
         kBlueLamp);
    // Three locker shutters along each side of the body, above the band.
    constexpr int kLockers = 3;
    constexpr float kGap = 0.2f;
    const float locker = (bodyLength - 0.4f - (kLockers - 1) * kGap) / kLockers;
    for (int i = 0; i < kLockers; ++i)
      Look("Locker", kCube, look,
           {s * (f.side + 0.015f), f.underside + 0.6f * f.height, f.back + 0.2f + locker * 0.5f + i * (locker + kGap)},
           {0.03f, 0.54f * f.height, locker}, kMetal);
  }
  Look("Rear door", kCube, look, {0, f.underside + 0.6f * f.height, f.back - 0.015f},
       {0.6f * f.w, 0.54f * f.height, 0.03f}, kMetal);

  // The ladder: two rails on supports over the roof, reaching forward over the cab, with rungs.
  const float ladderBack = f.back + 0.1f, ladderLength = 0.82f * f.len, ladderY = f.top + 0.14f;
  for (float s : {-1.0f, 1.0f})
    Look("Ladder rail", kCube, look, {s * 0.45f, ladderY, ladderBack + ladderLength * 0.5f},
         {0.08f, 0.08f, ladderLength}, kMetal);
  for (float z : {ladderBack + 0.3f, bodyFront - 0.3f})
    Look("Ladder support", kCube, look, {0, (f.top + ladderY) * 0.5f, z}, {0.8f, ladderY - f.top, 0.12f}, kChassis);
  constexpr int kRungs = 10;
  for (int i = 0; i < kRungs; ++i)
    Look("Ladder rung", kCube, look, {0, ladderY, ladderBack + (i + 0.5f) * ladderLength / kRungs},
         {0.9f, 0.05f, 0.06f}, kMetal);
}

// A red cross size across, centred at at, on a side of the body (onSide) or on its back.
void Cross(Transform* look, engine::Vector3 at, float size, bool onSide) {
  const float bar = size / 3, skin = 0.03f;
  Look("Cross", kCube, look, at, onSide ? engine::Vector3{skin, size, bar} : engine::Vector3{bar, size, skin},
       kRescueRed);
  Look("Cross", kCube, look, at, onSide ? engine::Vector3{skin, bar, size} : engine::Vector3{size, bar, skin},
       kRescueRed);
}

// A white box body behind a lower cab, a red band, windows, a light bar of blue and red lamps
// over the cab and red crosses on the sides and the rear doors.
void DressAmbulance(Transform* look, const Frame& f) {
  const float cabLength = 0.26f * f.len, cabTop = f.underside + 0.72f * f.height;
  const float bodyFront = f.front - cabLength;
  const float bodyLength = bodyFront - f.back;
  Shell(look, f, cabTop, cabLength, bodyFront, {0.96f, 0.96f, 0.94f, 1});
  const float band = f.underside + 0.22f * f.height;
  Look("Band", kCube, look, {0, band, 0}, {f.w + 0.04f, 0.2f, f.len + 0.04f}, kRescueRed);
  CabWindows(look, f, cabTop, cabLength);
  LampsAndBumpers(look, f, band - 0.2f, band + 0.3f);

  // The light bar: blue lamps at the ends, red in the middle, on the body's front edge.
  const float barY = f.top + 0.08f, barZ = bodyFront - 0.25f;
  for (float s : {-1.0f, 1.0f})
    Look("Beacon", kCube, look, {s * 0.3f * f.w, barY, barZ}, {0.3f * f.w, 0.16f, 0.3f}, kBlueLamp);
  Look("Beacon", kCube, look, {0, barY, barZ}, {0.3f * f.w, 0.16f, 0.3f}, kRedLamp);

  const float crossY = f.underside + 0.62f * f.height, crossSize = 0.42f * f.height;
  for (float s : {-1.0f, 1.0f}) {
    Cross(look, {s * (f.side + 0.015f), crossY, f.back + bodyLength * 0.55f}, crossSize, true);
    Look("Side window", kCube, look, {s * (f.side + 0.01f), crossY, bodyFront - 0.45f}, {0.04f, 0.3f * f.height, 0.5f},
         kGlass);
  }
  // Rear doors with their windows and a cross between them.
  for (float s : {-1.0f, 1.0f})
    Look("Rear window", kCube, look, {s * 0.24f * f.w, crossY + 0.2f * f.height, f.back - 0.015f},
         {0.34f * f.w, 0.22f * f.height, 0.03f}, kGlass);
  Cross(look, {0, crossY - 0.12f * f.height, f.back - 0.02f}, 0.26f * f.height, false);
}

// A car: a body in paint up to its waist, a glass cabin with a painted roof over the middle (or,
// for a van, over the front, with a box behind it), lights and bumpers.
void DressCityCar(Transform* look, const Frame& f, Color paint) {
  constexpr float kVanHeight = 1.8f;  // a body taller than this is a van
  const bool van = f.top > kVanHeight;
  const float waist = f.underside + (van ? 0.42f : 0.5f) * f.height, roof = 0.06f;
  const float cabinLength = (van ? 0.28f : 0.48f) * f.len;
  const float cabinMiddle = van ? f.front - 0.05f * f.len - cabinLength * 0.5f : -0.04f * f.len;
  Look("Body", kCube, look, {0, (f.underside + waist) * 0.5f, 0}, {f.w, waist - f.underside, f.len}, paint);
  Look("Chassis", kCube, look, {0, (0.7f * f.r + f.underside) * 0.5f, 0},
       {0.6f * f.w, f.underside - 0.7f * f.r, 0.92f * f.len}, kChassis);
  Look("Cabin", kCube, look, {0, (waist + f.top - roof) * 0.5f, cabinMiddle},
       {0.92f * f.w, f.top - roof - waist, cabinLength}, kGlass);
  Look("Roof", kCube, look, {0, f.top - roof * 0.5f, cabinMiddle}, {0.94f * f.w, roof, cabinLength + 0.06f}, paint);
  if (van) {
    const float boxFront = cabinMiddle - cabinLength * 0.5f - 0.05f;
    Look("Box", kCube, look, {0, (waist + f.top) * 0.5f, (boxFront + f.back) * 0.5f},
         {f.w, f.top - waist, boxFront - f.back}, paint);
  }
  LampsAndBumpers(look, f, f.underside + 0.3f * (waist - f.underside), waist - 0.12f);
}
}  // namespace

void DressCar(Transform* root, const vehicle::VehicleModel& model, Color paint) {
  HideBodyBox(root);
  DressCityCar(GameObject::Create("Look", root)->transform(), Frame(model.body), paint);
  Rims(root);
}

void DressVehicle(Transform* root, const vehicle::VehicleModel& model) {
  const Frame frame(model.body);
  HideBodyBox(root);
  Transform* look = GameObject::Create("Look", root)->transform();
  if (model.kind == vehicle::VehicleModel::kAmbulance)
    DressAmbulance(look, frame);
  else
    DressFireTruck(look, frame);
  Rims(root);
}

}  // namespace content
