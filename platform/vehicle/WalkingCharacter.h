#pragma once
// The kit's walking character: a figure that walks and turns on the ground as it is steered, and
// can get into one of the kit's cars, which it then drives with the same steering. The player
// steers it with the driving keys when it is player controlled; F gets in and out.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CarMotor.h"

namespace vehicle {

/// A character that walks, or sits in a car and drives it.
class WalkingCharacter : public engine::MonoBehaviour {
 public:
  /// Walking speed at full forward input, in m/s.
  float walkSpeed = 1.6f;
  /// Turn rate at full sideways input, in degrees per second.
  float turnSpeed = 150;
  /// Steering: x turns (-1 left, 1 right), y walks or drives (-1 back, 1 forward).
  engine::Vector2 moveInput{0, 0};
  /// Whether the driving keys steer it (arrows or WASD; F gets in and out).
  bool playerControlled = false;
  /// How near a car must be for the character to get in, in metres.
  float reach = 3;
  /// Where the character sits, in the car's own space.
  engine::Vector3 seat{0, 0.4f, 0};
  /// Whether it sits in a car.
  bool insideVehicle = false;
  /// The car it sits in (empty on foot).
  engine::Ref<CarMotor> targetCar;

  /// Gets into car: sits at its seat, rides with it and drives it; false when already inside or car is null.
  bool EnterCar(CarMotor* car);
  /// Gets into the nearest car within reach; false when there is none.
  bool EnterNearestCar();
  /// Gets out on the car's left side, leaving it to coast to a halt; false when on foot.
  bool ExitCar();

  /// Reads the keys when player controlled, then walks, or drives the car it sits in.
  void Update() override;

 private:
  void ReadKeys();
};

}  // namespace vehicle
