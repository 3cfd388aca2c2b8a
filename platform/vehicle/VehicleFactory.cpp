/*
 * Assembles a vehicle from its model data as a tree of game objects. BuildModel makes the visible
 * part, a box body and four cylinder wheels under one root. Build starts from that same tree and
 * adds the engine sound, chassis, collider, smoke and controller. The wheel names link the two:
 * Build finds the wheels by name and hands them to the controller.
 */
#include "platform/vehicle/VehicleFactory.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

#include <array>

namespace vehicle {

namespace {
using engine::GameObject;
using engine::Vector3;

constexpr float kWheelWidthShare = 0.6f;  // wheel width as a share of the radius
constexpr float kEngineLoopLength = 2.0f;  // of the silent stand-in when the sound bank has no engine
// Within this distance the engine is heard at full volume (about a vehicle's length).
constexpr float kEngineSoundNear = 6.0f;

// Names are looked up by the controller's wheel number, so both counts must agree.
static_assert(VehicleFactory::kWheelNames.size() == VehicleController::kWheels);

engine::Color BodyColour(const std::string& kind) {
  return kind == VehicleModel::kAmbulance ? engine::Color::White() : engine::Color::Red();
}

// The body box sits one wheel radius above the origin.
Vector3 BodyCentre(const VehicleModel::Body& b) { return {0, b.wheelRadius + b.size.y * 0.5f, 0}; }
}  // namespace

GameObject* VehicleFactory::BuildModel(const VehicleModel& model, const Vector3& position,
                                      const engine::Quaternion& rotation) {
  const VehicleModel::Body& b = model.body;
  GameObject* root = GameObject::Create(model.name);
  root->transform()->SetPositionAndRotation(position, rotation);

  GameObject* shell = GameObject::Create("Body", root->transform());
  shell->transform()->SetLocalPosition(BodyCentre(b));
  // The scale goes on this child, not on the root, where it would stretch the wheels too.
  shell->transform()->SetLocalScale(b.size);
  shell->AddComponent<engine::Renderer>(engine::PrimitiveType::Cube)->material.color = BodyColour(model.kind);

  for (int i = 0; i < VehicleController::kWheels; ++i) {
    GameObject* wheel = GameObject::Create(VehicleFactory::kWheelNames[i], root->transform());
    wheel->transform()->SetLocalPosition({b.WheelX(i), b.wheelRadius, b.WheelZ(i)});
    // The cylinder stands on its y axis, so the width goes in y and the diameter in x and z.
    wheel->transform()->SetLocalScale({2 * b.wheelRadius, b.wheelWidth(), 2 * b.wheelRadius});
    wheel->AddComponent<engine::Renderer>(engine::PrimitiveType::Cylinder)->material.color = engine::Color::Black();
  }
  return root;
}

VehicleController* VehicleFactory::Build(const VehicleModel& model, const Vector3& position,
                                         const engine::Quaternion& rotation) {
  const VehicleModel::Body& b = model.body;
  GameObject* root = BuildModel(model, position, rotation);

  GameObject* audio = GameObject::Create("Audio", root->transform());
  GameObject* engineSound = GameObject::Create("EngineSound", audio->transform());
  auto* source = engineSound->AddComponent<engine::AudioSource>();
  source->clip = engine::AudioClip::Load("engine");
  if (!source->clip) source->clip = engine::AudioClip::Create("EngineLoop", kEngineLoopLength);
  source->loop = true;
  source->spatialBlend = 1.0f;
  source->minDistance = kEngineSoundNear;
  // A new controller counts its engine as running and calls Play only from StartEngine, so the
  // sound has to be started here.
  if (source->isActiveAndEnabled()) source->Play();

  // Added before the controller, whose Awake logs a warning when it finds no Rigidbody.
  auto* rb = root->AddComponent<engine::Rigidbody>();
  rb->SetMass(model.mass);
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->SetSize(b.size);
  // Same box as the visible body: with a wheel radius of 0.5 and a height of 2 the centre is at
  // 1.5, leaving 0.5 clear below.
  box->SetCenter(BodyCentre(b));

  // Exhaust smoke from under the rear, shown while the package's settings allow effects.
  GameObject* exhaust = GameObject::Create("Exhaust", root->transform());
  // Just behind the rear face, off the centre line: a body 6 long puts it at z = -3.05.
  exhaust->transform()->SetLocalPosition({0.3f * b.track, 0.8f * b.wheelRadius, -0.5f * b.size.z - 0.05f});
  exhaust->AddComponent<engine::ParticleSystem>()->ApplyEffect("exhaust");

  auto* controller = root->AddComponent<VehicleController>(model);
  controller->engineSound = source;
  controller->effects.emplace_back(exhaust);
  // The order matters: the controller steers wheels 0 and 1 and poses each model from the wheel of
  // the same index.
  for (int i = 0; i < VehicleController::kWheels; ++i)
    controller->wheelModels[i] = root->transform()->Find(VehicleFactory::kWheelNames[i]);
  return controller;
}

}  // namespace vehicle
