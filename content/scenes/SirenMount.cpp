/*
 * Fits a vehicle with its siren: a child object over the cab gets the component and a clip chosen
 * from the model, then the light bar is tied to it.
 */
#include "content/scenes/SirenMount.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/LightBar.h"

namespace content {

vehicle::Siren* MountSiren(vehicle::VehicleController& vehicle) {
  const vehicle::VehicleModel& model = vehicle.model;
  const vehicle::VehicleModel::Body& b = model.body;
  engine::GameObject* holder = engine::GameObject::Create("Siren", vehicle.transform());
  // A wheel radius of 0.5 and a body 2 high and 6 long give {0, 2.5, 1.8}.
  holder->transform()->SetLocalPosition({0, b.wheelRadius + b.size.y, b.size.z * 0.3f});
  auto* siren = holder->AddComponent<vehicle::Siren>();
  // The kind is tested first, so a fire truck keeps its clip whatever its wheel count.
  const char* clip = model.kind == vehicle::VehicleModel::kFireTruck ? "siren_fire"
                     : b.frontWheels == 1                             ? "siren_tuk"
                                                                      : "siren_ambulance";
  siren->clip = engine::AudioClip::Load(clip);
  // A vehicle without a light bar still gets its siren.
  if (auto* bar = vehicle.GetComponentInChildren<vehicle::LightBar>(true)) bar->Follow(*siren);
  return siren;
}

}  // namespace content
