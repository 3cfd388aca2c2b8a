#include "content/scenes/VehicleLook.h"

#include "content/scenes/DoorSwing.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/VehicleFrame.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Renderer.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/VehicleFactory.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {
const Color kChassis{0.13f, 0.13f, 0.14f, 1}, kGlass{0.12f, 0.16f, 0.22f, 1}, kMetal{0.72f, 0.72f, 0.74f, 1};
const Color kHeadlight{1, 0.95f, 0.75f, 1}, kTailLight{1, 0.45f, 0, 1}, kBlueLamp{0.1f, 0.3f, 1, 1};
const Color kRedLamp{0.95f, 0.08f, 0.05f, 1}, kRescueRed{0.85f, 0.05f, 0.05f, 1};
const Color kAmbulanceWhite{0.96f, 0.96f, 0.94f, 1}, kSeat{0.45f, 0.1f, 0.1f, 1}, kDoorway{0.06f, 0.06f, 0.07f, 1};
const Color kRescueYellow{0.98f, 0.82f, 0.1f, 1}, kHoseRed{0.6f, 0.05f, 0.04f, 1};
// Seconds of one flash cycle of the light bars: each group of lamps is lit for half of it.
constexpr float kFlashPeriod = 0.6f;
// A fire truck at least this long carries a ladder on its roof; a shorter one carries hoses.
constexpr float kLadderLength = 7.5f;

// The angle a cab door opens to, in degrees.
constexpr float kDoorOpenAngle = 70;

void HideBodyBox(Transform* root) {
  if (Transform* box = root->Find("Body"))
    if (auto* renderer = box->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

// The cab, the body box from bodyFront back to the rear, both in paint, on a dark chassis.
void Shell(Transform* look, const VehicleFrame& f, float bodyFront, Color paint) {
  const float cabTop = f.cabTop, cabLength = f.cabLength;
  const float bodyLength = bodyFront - f.back;
  Look("Cab", kCube, look, {0, (f.underside + cabTop) * 0.5f, f.front - cabLength * 0.5f},
       {f.w, cabTop - f.underside, cabLength}, paint);
  Look("Body", kCube, look, {0, f.underside + f.height * 0.5f, f.back + bodyLength * 0.5f}, {f.w, f.height, bodyLength},
       paint);
  Look("Chassis", kCube, look, {0, (0.7f * f.r + f.underside) * 0.5f, 0},
       {0.6f * f.w, f.underside - 0.7f * f.r, 0.92f * f.len}, kChassis);
}

// The windscreen in the upper part of the cab, and a door on each side of it ("DoorL", "DoorR"):
// hinged at its front edge, with its window, swinging out as its animator opens it.
void CabWindowsAndDoors(Transform* look, const VehicleFrame& f, Color paint) {
  const float windowHeight = 0.4f * (f.cabTop - f.underside), windowY = f.cabTop - 0.08f - windowHeight * 0.5f;
  Look("Windscreen", kCube, look, {0, windowY, f.front + 0.01f}, {0.86f * f.w, windowHeight, 0.04f}, kGlass);
  const auto controller = engine::AnimatorController::Load("Animators/CarDoor");
  const float doorHeight = f.doorTop - f.doorBottom;
  for (float s : {-1.0f, 1.0f}) {
    // The dark doorway an open door shows, just proud of the cab's side.
    Look("Doorway", kCube, look,
         {s * (f.side + 0.004f), f.doorBottom + doorHeight * 0.5f, f.doorHinge - f.doorLength * 0.5f},
         {0.01f, doorHeight, f.doorLength}, kDoorway);
    GameObject* hinge = GameObject::Create(s < 0 ? "DoorL" : "DoorR", look);
    hinge->transform()->SetLocalPosition({s * (f.side + 0.025f), 0, f.doorHinge});
    hinge->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    hinge->AddComponent<DoorSwing>()->openAngle = -s * kDoorOpenAngle;
    Look("Panel", kCube, hinge->transform(), {0, f.doorBottom + doorHeight * 0.5f, -f.doorLength * 0.5f},
         {0.05f, doorHeight, f.doorLength}, paint);
    Look("Window", kCube, hinge->transform(), {s * 0.015f, windowY, -f.doorLength * 0.45f},
         {0.04f, windowHeight, 0.6f * f.doorLength}, kGlass);
  }
}

// Head lamps at headY on the front, tail lamps at tailY on the back, bumpers front and back.
void LampsAndBumpers(Transform* look, const VehicleFrame& f, float headY, float tailY) {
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

// The vehicle's light bar, on the look's object; its lamps are added by the family's dressing.
vehicle::LightBar& NewLightBar(Transform* look) {
  auto* bar = look->gameObject()->AddComponent<vehicle::LightBar>();
  bar->period = kFlashPeriod;
  return *bar;
}

// A lamp of bar in group, lit in colour.
void Lamp(vehicle::LightBar& bar, Transform* look, engine::Vector3 at, engine::Vector3 size, int group, Color colour) {
  bar.AddLamp(Look("Beacon", kCube, look, at, size, colour)->GetComponent<engine::Renderer>(), group, colour);
}

// A bar across the roof at height y and depth z, width wide: a dark base carrying one lamp per
// entry of groups, from left to right, lit in the first or the second colour by their group.
void RoofBar(vehicle::LightBar& bar, Transform* look, float y, float z, float width,
             std::initializer_list<int> groups, Color first, Color second) {
  constexpr float kBase = 0.06f, kLampHeight = 0.13f, kDepth = 0.3f;
  Look("Light bar", kCube, look, {0, y + kBase * 0.5f, z}, {width, kBase, kDepth + 0.04f}, kChassis);
  const float lamp = width / static_cast<float>(groups.size());
  float x = -width * 0.5f + lamp * 0.5f;
  for (int group : groups) {
    Lamp(bar, look, {x, y + kBase + kLampHeight * 0.5f, z}, {lamp * 0.9f, kLampHeight, kDepth}, group,
         group == 0 ? first : second);
    x += lamp;
  }
}

// A lamp at each top corner of the rear, lit in turn.
void RearLamps(vehicle::LightBar& bar, Transform* look, const VehicleFrame& f, Color left, Color right) {
  for (int side : {0, 1})
    Lamp(bar, look, {(side == 0 ? -1 : 1) * (f.side - 0.12f), f.top - 0.12f, f.back - 0.03f}, {0.18f, 0.16f, 0.06f},
         side, side == 0 ? left : right);
}

// The pump panel on the back of a fire truck: a plate with two gauges and two outlets.
void PumpPanel(Transform* look, const VehicleFrame& f) {
  const float panelY = f.underside + 0.6f * f.height, panelHeight = 0.46f * f.height, z = f.back - 0.015f;
  Look("Pump panel", kCube, look, {0, panelY, z}, {0.56f * f.w, panelHeight, 0.03f}, kMetal);
  for (float s : {-1.0f, 1.0f}) {
    GameObject* gauge = Look("Gauge", engine::PrimitiveType::Cylinder, look,
                             {s * 0.12f * f.w, panelY + 0.2f * panelHeight, z - 0.03f}, {0.2f, 0.02f, 0.2f},
                             Color::White());
    gauge->transform()->SetLocalEulerAngles({90, 0, 0});
    GameObject* outlet = Look("Outlet", engine::PrimitiveType::Cylinder, look,
                              {s * 0.2f * f.w, panelY - 0.25f * panelHeight, z - 0.08f}, {0.14f, 0.08f, 0.14f},
                              kRescueYellow);
    outlet->transform()->SetLocalEulerAngles({90, 0, 0});
  }
}

// Rolled hoses along the roof of a fire truck too short for a ladder.
void RoofHoses(Transform* look, const VehicleFrame& f, float from, float to) {
  for (float s : {-1.0f, 1.0f}) {
    GameObject* hose = Look("Roof hose", engine::PrimitiveType::Cylinder, look, {s * 0.24f * f.w, f.top + 0.12f, (from + to) * 0.5f},
                            {0.24f, (to - from) * 0.5f, 0.24f}, kHoseRed);
    hose->transform()->SetLocalEulerAngles({90, 0, 0});
  }
  Look("Roof rail", kCube, look, {0, f.top + 0.03f, (from + to) * 0.5f}, {0.8f * f.w, 0.06f, to - from}, kChassis);
}

// The ladder: two rails on supports over the roof, reaching forward over the cab, with rungs.
void Ladder(Transform* look, const VehicleFrame& f, float bodyFront) {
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

// Two rows of squares, red and yellow in turn, along both sides of the body between from and to,
// centred on the height y.
void ChequerStripe(Transform* look, const VehicleFrame& f, float y, float from, float to) {
  constexpr float kSquare = 0.16f;
  const int count = static_cast<int>((to - from) / kSquare);
  const float start = (from + to) * 0.5f - count * kSquare * 0.5f;
  for (float s : {-1.0f, 1.0f})
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < count; ++i)
        Look("Stripe", kCube, look, {s * (f.side + 0.03f), y + (row - 0.5f) * kSquare, start + (i + 0.5f) * kSquare},
             {0.025f, kSquare, kSquare}, (i + row) % 2 == 0 ? kRescueRed : kRescueYellow);
}

// A red cab and body on a dark chassis, a white band round them, windows, doors, lights, side
// lockers, a pump panel on the back, a ladder on the roof of a long truck (hoses on a short one) and
// a red light bar on the cab.
void DressFireTruck(Transform* look, const VehicleFrame& f) {
  const float bodyFront = f.front - f.cabLength - 0.08f;  // a narrow gap between cab and body
  const float bodyLength = bodyFront - f.back;
  const Color paint{0.78f, 0.04f, 0.04f, 1};
  Shell(look, f, bodyFront, paint);
  const float band = f.underside + 0.25f * f.height;  // the white band's middle; the lamps keep clear of it
  Look("Band", kCube, look, {0, band, 0}, {f.w + 0.04f, 0.16f, f.len + 0.04f}, Color::White());
  CabWindowsAndDoors(look, f, paint);
  LampsAndBumpers(look, f, band - 0.16f, band + 0.3f);

  for (float s : {-1.0f, 1.0f}) {
    // Three locker shutters along each side of the body, above the band.
    constexpr int kLockers = 3;
    constexpr float kGap = 0.2f;
    const float locker = (bodyLength - 0.4f - (kLockers - 1) * kGap) / kLockers;
    for (int i = 0; i < kLockers; ++i)
      Look("Locker", kCube, look,
           {s * (f.side + 0.015f), f.underside + 0.6f * f.height, f.back + 0.2f + locker * 0.5f + i * (locker + kGap)},
           {0.03f, 0.54f * f.height, locker}, kMetal);
  }
  PumpPanel(look, f);
  if (f.len >= kLadderLength)
    Ladder(look, f, bodyFront);
  else
    RoofHoses(look, f, f.back + 0.3f, bodyFront - 0.3f);

  vehicle::LightBar& bar = NewLightBar(look);
  RoofBar(bar, look, f.cabTop, f.front - 0.35f, 0.7f * f.w, {0, 0, 1, 1}, kRedLamp, kRedLamp);
  RearLamps(bar, look, f, kRedLamp, kRedLamp);
}

// A red cross size across, centred at at, on a side of the body (onSide) or on its back.
void Cross(Transform* look, engine::Vector3 at, float size, bool onSide) {
  const float bar = size / 3, skin = 0.03f;
  Look("Cross", kCube, look, at, onSide ? engine::Vector3{skin, size, bar} : engine::Vector3{bar, size, skin},
       kRescueRed);
  Look("Cross", kCube, look, at, onSide ? engine::Vector3{skin, bar, size} : engine::Vector3{size, bar, skin},
       kRescueRed);
}

// A white box body behind a lower cab, a red band with a chequered stripe above it, windows, doors,
// a light bar of blue and red lamps over the cab and red crosses on the sides and the rear doors.
void DressAmbulance(Transform* look, const VehicleFrame& f) {
  const float bodyFront = f.front - f.cabLength;
  const float bodyLength = bodyFront - f.back;
  Shell(look, f, bodyFront, kAmbulanceWhite);
  const float band = f.underside + 0.22f * f.height;
  Look("Band", kCube, look, {0, band, 0}, {f.w + 0.04f, 0.2f, f.len + 0.04f}, kRescueRed);
  CabWindowsAndDoors(look, f, kAmbulanceWhite);
  LampsAndBumpers(look, f, band - 0.2f, band + 0.3f);

  ChequerStripe(look, f, band, f.back + 0.1f, bodyFront - 0.1f);

  // The light bar: blue lamps at the ends, red in the middle, on the body's front edge; blue and
  // red lamps at the rear corners.
  vehicle::LightBar& bar = NewLightBar(look);
  RoofBar(bar, look, f.top, bodyFront - 0.25f, 0.9f * f.w, {0, 1, 0}, kBlueLamp, kRedLamp);
  RearLamps(bar, look, f, kBlueLamp, kRedLamp);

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
void DressCityCar(Transform* look, const VehicleFrame& f, Color paint) {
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

// An open three-wheeler in ambulance white: a narrow nose over the front wheel with the driver's
// cowl and windscreen, a canopy on four posts with a red band and a light bar, open sides, a
// rear bench with its backrest, and a low rear panel with a red cross.
void DressThreeWheeler(Transform* look, const VehicleFrame& f) {
  const float cowlBack = f.front - f.cabLength, postHeight = f.top - f.underside;
  Look("Floor", kCube, look, {0, f.underside - 0.05f, 0}, {0.96f * f.w, 0.1f, 0.94f * f.len}, kChassis);
  Look("Nose", kCube, look, {0, (f.underside + f.cabTop) * 0.5f, f.front - f.cabLength * 0.5f},
       {0.55f * f.w, f.cabTop - f.underside, f.cabLength}, kAmbulanceWhite);
  Look("Headlight", kCube, look, {0, f.cabTop - 0.12f, f.front + 0.01f}, {0.22f, 0.16f, 0.04f}, kHeadlight);
  Cross(look, {0, f.underside + 0.4f * (f.cabTop - f.underside), f.front + 0.02f}, 0.22f, false);
  Look("Windscreen", kCube, look, {0, (f.cabTop + f.top) * 0.5f - 0.05f, cowlBack + 0.06f},
       {0.9f * f.w, f.top - f.cabTop - 0.2f, 0.04f}, kGlass);
  Look("Handlebar", kCube, look, {0, f.cabTop + 0.05f, cowlBack - 0.15f}, {0.6f * f.w, 0.05f, 0.05f}, kChassis);
  Look("Driver seat", kCube, look, {0, f.underside + 0.25f, cowlBack - 0.55f}, {0.5f * f.w, 0.12f, 0.45f}, kSeat);

  Look("Canopy", kCube, look, {0, f.top - 0.04f, (cowlBack + f.back) * 0.5f}, {f.w, 0.08f, cowlBack - f.back + 0.1f},
       kAmbulanceWhite);
  Look("Canopy band", kCube, look, {0, f.top - 0.12f, (cowlBack + f.back) * 0.5f},
       {f.w + 0.02f, 0.08f, cowlBack - f.back + 0.12f}, kRescueRed);
  for (float s : {-1.0f, 1.0f})
    for (float z : {cowlBack + 0.06f, f.back + 0.06f})
      Look("Post", kCube, look, {s * (f.side - 0.04f), f.underside + postHeight * 0.5f, z}, {0.05f, postHeight, 0.05f},
           kMetal);
  vehicle::LightBar& bar = NewLightBar(look);
  RoofBar(bar, look, f.top, cowlBack, 0.75f * f.w, {0, 1, 1, 0}, kBlueLamp, kRedLamp);

  Look("Bench", kCube, look, {0, f.underside + 0.05f, f.seatZ}, {0.9f * f.w, 0.12f, 0.5f}, kSeat);
  Look("Backrest", kCube, look, {0, f.underside + 0.55f, f.back + 0.12f}, {0.9f * f.w, 0.5f, 0.08f}, kSeat);
  Look("Rear panel", kCube, look, {0, f.underside + 0.3f, f.back + 0.03f}, {f.w, 0.6f, 0.05f}, kAmbulanceWhite);
  Cross(look, {0, f.underside + 0.3f, f.back - 0.01f}, 0.4f, false);
  for (float s : {-1.0f, 1.0f})
    Look("Tail light", kCube, look, {s * 0.4f * f.w, f.underside + 0.5f, f.back - 0.01f}, {0.16f, 0.2f, 0.04f},
         kTailLight);
}
}  // namespace

void DressCar(Transform* root, const vehicle::VehicleModel& model, Color paint) {
  HideBodyBox(root);
  DressCityCar(GameObject::Create("Look", root)->transform(), VehicleFrame(model), paint);
  Rims(root);
}

void DressVehicle(Transform* root, const vehicle::VehicleModel& model) {
  const VehicleFrame frame(model);
  HideBodyBox(root);
  Transform* look = GameObject::Create("Look", root)->transform();
  if (frame.open)
    DressThreeWheeler(look, frame);
  else if (model.kind == vehicle::VehicleModel::kAmbulance)
    DressAmbulance(look, frame);
  else
    DressFireTruck(look, frame);
  Rims(root);
}

}  // namespace content
