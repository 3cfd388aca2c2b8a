/*
 * Turns the animator's current state into a share of openAngle and writes it to the hinge each
 * frame.
 */
#include "content/scenes/DoorSwing.h"

#include "platform/engine/GameObject.h"

namespace content {

void DoorSwing::Awake() { animator_ = GetComponent<engine::Animator>(); }

void DoorSwing::LateUpdate() {
  if (!animator_) return;
  const engine::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
  const float t = engine::Mathf::Clamp01(state.normalizedTime);
  // At a quarter of the way, 70 degrees gives 17.5 while opening and 52.5 while closing; a state
  // not named here counts as shut.
  const float open = state.IsName("Open") ? 1 : state.IsName("Opening") ? t : state.IsName("Closing") ? 1 - t : 0;
  transform()->SetLocalRotation(engine::Quat::AngleAxis(open * openAngle, engine::Vec3::up));
}

}  // namespace content
