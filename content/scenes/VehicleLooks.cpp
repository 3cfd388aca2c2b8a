#include "content/scenes/VehicleLooks.h"

#include "content/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {
constexpr auto kCube = engine::PrimitiveType::Cube;

// Hides the package's body box and gives the vehicle an empty "Look" object to dress.
Transform* LookRoot(vehicle::VehicleController& car) {
  Transform* root = car.transform();
  if (Transform* box = root->Find("Body"))
    if (auto* renderer = box->gameObject()->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
  return GameObject::Create("Look", root)->transform();
}

// Dark tyres with a rim and a bar across it, so that the wheels are seen to turn. A wheel model is a
// cylinder on its axle (local y), 1 across.
void DressWheels(vehicle::VehicleController& car, Color rim, Color bar) {
  for (const engine::Ref<Transform>& wheel : car.wheelModels) {
    if (!wheel) continue;
    if (auto* tyre = wheel->gameObject()->GetComponent<engine::Renderer>())
      tyre->material.color = {0.06f, 0.06f, 0.07f, 1};
    Look("Rim", engine::PrimitiveType::Cylinder, wheel.get(), {0, 0, 0}, {0.6f, 1.04f, 0.6f}, rim);
    Look("Spoke", kCube, wheel.get(), {0, 0, 0}, {0.6f, 2.1f, 0.1f}, bar);
  }
}
}  // namespace

// A red cab and body on a dark chassis, a white band round them, windows, lights, bumpers, side
// lockers and a ladder on the roof.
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

  Transform* look = LookRoot(truck);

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
  DressWheels(truck, metal, chassis);
}

// A white box body behind a lower cab, a red band and an orange stripe round it, red crosses on the
// sides and the roof, a light bar of blue and red lamps, windows, lights and bumpers.
void DressAmbulance(vehicle::VehicleController& ambulance) {
  const vehicle::VehicleModel::Body& b = ambulance.model.body;
  const float w = b.size.x, len = b.size.z, r = b.wheelRadius;
  const float top = r + b.size.y, underside = 1.8f * r, height = top - underside;
  const float front = len * 0.5f, back = -len * 0.5f, side = w * 0.5f;
  const float cabLength = 0.28f * len, cabTop = underside + 0.72f * height;
  const float boxFront = front - cabLength;
  const float boxLength = boxFront - back;
  const Color white{0.96f, 0.96f, 0.94f, 1}, red{0.85f, 0.08f, 0.08f, 1}, orange{1, 0.55f, 0.05f, 1};
  const Color glass{0.12f, 0.16f, 0.22f, 1}, chassis{0.15f, 0.15f, 0.16f, 1}, metal{0.72f, 0.72f, 0.74f, 1};

  Transform* look = LookRoot(ambulance);
  Look("Cab", kCube, look, {0, (underside + cabTop) * 0.5f, front - cabLength * 0.5f},
       {w * 0.96f, cabTop - underside, cabLength}, white);
  Look("Box", kCube, look, {0, underside + height * 0.5f, back + boxLength * 0.5f}, {w, height, boxLength}, white);
  Look("Chassis", kCube, look, {0, (0.7f * r + underside) * 0.5f, 0}, {0.6f * w, underside - 0.7f * r, 0.92f * len},
       chassis);
  const float band = underside + 0.22f * height;
  Look("Band", kCube, look, {0, band, 0}, {w + 0.04f, 0.22f, len + 0.04f}, red);
  Look("Stripe", kCube, look, {0, band + 0.22f, back + boxLength * 0.5f}, {w + 0.04f, 0.1f, boxLength + 0.04f}, orange);

  const float windowHeight = 0.45f * (cabTop - underside), windowY = cabTop - 0.08f - windowHeight * 0.5f;
  Look("Windscreen", kCube, look, {0, windowY, front + 0.01f}, {0.84f * w, windowHeight, 0.04f}, glass);
  // The red cross: a bar each way, on both sides of the box and on its roof.
  const float crossY = underside + 0.62f * height, crossZ = back + boxLength * 0.45f, arm = 0.5f * height;
  for (float s : {-1.0f, 1.0f}) {
    Look("Side window", kCube, look, {s * (side * 0.96f + 0.01f), windowY, front - 0.4f * cabLength},
         {0.04f, windowHeight, 0.45f * cabLength}, glass);
    Look("Headlight", kCube, look, {s * 0.34f * w, band, front + 0.02f}, {0.38f, 0.16f, 0.04f}, {1, 0.95f, 0.75f, 1});
    Look("Tail light", kCube, look, {s * 0.42f * w, band + 0.5f, back - 0.02f}, {0.2f, 0.34f, 0.04f}, red);
    Look("Cross", kCube, look, {s * (side + 0.015f), crossY, crossZ}, {0.03f, arm, arm * 0.32f}, red);
    Look("Cross", kCube, look, {s * (side + 0.015f), crossY, crossZ}, {0.03f, arm * 0.32f, arm}, red);
    Look("Beacon", kCube, look, {s * 0.22f * w, top + 0.08f, boxFront - 0.2f}, {0.36f * w, 0.16f, 0.26f},
         s < 0 ? Color{0.1f, 0.3f, 1, 1} : red);
  }
  Look("Roof cross", kCube, look, {0, top + 0.01f, crossZ}, {arm * 1.4f, 0.02f, arm * 0.45f}, red);
  Look("Roof cross", kCube, look, {0, top + 0.01f, crossZ}, {arm * 0.45f, 0.02f, arm * 1.4f}, red);
  Look("Rear doors", kCube, look, {0, underside + 0.55f * height, back - 0.015f}, {0.84f * w, 0.75f * height, 0.03f},
       {0.9f, 0.9f, 0.88f, 1});
  for (float z : {front + 0.1f, back - 0.1f})
    Look("Bumper", kCube, look, {0, underside + 0.05f, z}, {w, 0.26f, 0.2f}, metal);
  DressWheels(ambulance, metal, chassis);
}

void DressVehicle(vehicle::VehicleController& car) {
  if (car.model.kind == vehicle::VehicleModel::kAmbulance)
    DressAmbulance(car);
  else
    DressFireTruck(car);
}

}  // namespace content
