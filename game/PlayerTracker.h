#pragma once
// Points the follow camera at whatever the player is: the car the walking character sits in, or
// the character itself on foot.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CameraFollow.h"
#include "platform/vehicle/WalkingCharacter.h"

/// Keeps the camera follow's target on the character or its car.
class PlayerTracker : public engine::MonoBehaviour {
 public:
  /// The camera follow whose target is set.
  engine::Ref<vehicle::CameraFollow> camTarget;
  /// The walking character.
  engine::Ref<vehicle::WalkingCharacter> playerController;

  /// The target is targetCar while the character sits in it, else the character.
  void Update() override;
};
