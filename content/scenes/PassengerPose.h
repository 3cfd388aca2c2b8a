#pragma once
// Poses a passenger's figure after its animation state (Animators/Passenger): the legs swing while
// it walks, it raises a leg to climb in, sits once in, and falls over when it dies.
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace content {

/// Poses its object (the figure under the passenger's root) and the figure's legs.
class PassengerPose : public engine::MonoBehaviour {
 public:
  /// The passenger's animator.
  engine::Ref<engine::Animator> animator;
  /// The hips the legs hang from.
  engine::Ref<engine::Transform> leftLeg, rightLeg;
  /// How far the figure sinks when it sits, in metres.
  float sitDrop = 0.35f;

  /// Poses the figure once the animation has stepped.
  void LateUpdate() override;

 private:
  void Pose(float drop, float tilt, float leftSwing, float rightSwing);
};

}  // namespace content
