#include "content/scenes/PassengerPose.h"

#include "platform/engine/GameObject.h"

#include <cmath>

namespace content {

namespace {
using engine::Quat::AngleAxis;
using engine::Vec3::right;

// Leg swing while walking, degrees to either side; a leg raised to climb in; the legs of a seated
// figure point ahead.
constexpr float kStride = 28, kClimbingLeg = -45, kSeatedLegs = -90;
// A fallen figure lies on its front, raised by half its depth so it rests on the ground.
constexpr float kFallen = 90, kFallenLift = 0.15f;
// A figure falls over in this share of the dying state.
constexpr float kFallShare = 0.6f;
}  // namespace

void PassengerPose::LateUpdate() {
  if (!animator) return;
  const engine::AnimatorStateInfo state =
      animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0) : animator->GetCurrentAnimatorStateInfo(0);
  const float t = state.normalizedTime;
  if (state.IsName("Walk")) {
    const float swing = kStride * std::sin(t * 2 * engine::Mathf::PI);
    Pose(0, 0, swing, -swing);
  } else if (state.IsName("GetIn")) {
    Pose(0, 0, kClimbingLeg * engine::Mathf::Clamp01(t), 0);
  } else if (state.IsName("Sit")) {
    Pose(sitDrop, 0, kSeatedLegs, kSeatedLegs);
  } else if (state.IsName("Die")) {
    const float share = engine::Mathf::Clamp01(t / kFallShare);
    Pose(-kFallenLift * share, kFallen * share, 0, 0);
  } else {
    Pose(0, 0, 0, 0);
  }
}

void PassengerPose::Pose(float drop, float tilt, float leftSwing, float rightSwing) {
  transform()->SetLocalPosition({0, -drop, 0});
  transform()->SetLocalRotation(AngleAxis(tilt, right));
  if (leftLeg) leftLeg->SetLocalRotation(AngleAxis(leftSwing, right));
  if (rightLeg) rightLeg->SetLocalRotation(AngleAxis(rightSwing, right));
}

}  // namespace content
