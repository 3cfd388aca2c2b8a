#pragma once
// Builds a ready-to-drive vehicle object from a vehicle's data.
#include "platform/engine/Math.h"
#include "platform/vehicle/VehicleModel.h"

#include <array>

namespace engine {
class GameObject;
}

namespace vehicle {

class VehicleController;

/// Makes vehicle objects: a root named after the vehicle with a Rigidbody, a box collider round the
/// body and the controller; children "Body" (the body model), "Wheel FL", "Wheel FR", "Wheel RL",
/// "Wheel RR" (wheel models), "Audio" holding "EngineSound" (the looping engine sound) and "Exhaust"
/// (its smoke, among the controller's effects).
class VehicleFactory {
 public:
  /// Names of the wheel models, in the controller's wheel order.
  static constexpr std::array<const char*, 4> kWheelNames{"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};

  /// Builds model's vehicle in the active scene with its origin (on the ground between the wheels) at position.
  static VehicleController* Build(const VehicleModel& model, const engine::Vector3& position,
                                  const engine::Quaternion& rotation = engine::Quat::Identity());
  /// Builds only what is seen of model's vehicle: the root with "Body" and the four wheel models,
  /// no physics, sound or controller (a vehicle on show in a menu).
  static engine::GameObject* BuildModel(const VehicleModel& model, const engine::Vector3& position,
                                        const engine::Quaternion& rotation = engine::Quat::Identity());
};

}  // namespace vehicle
