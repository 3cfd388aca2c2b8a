#pragma once
// Swings a door about its hinge as its animator (Animators/CarDoor) plays: shut while "Closed",
// opening through "Opening", wide while "Open", shutting through "Closing".
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace content {

/// Turns its object (the door's hinge) about the vertical after the door's animation state.
class DoorSwing : public engine::MonoBehaviour {
 public:
  /// The angle of the open door in degrees; its sign says which way it swings.
  float openAngle = 70;

  /// Takes the animator on its object.
  void Awake() override;
  /// Poses the door once the animation has stepped.
  void LateUpdate() override;

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace content
