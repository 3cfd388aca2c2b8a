/*
 * Root motion is set by plain assignment, so it is on after the state whatever it was before.
 */
#include "crowd/population/RootMotionOff.h"

#include "platform/animation/Animator.h"

namespace crowd {

void RootMotionOff::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  animator.applyRootMotion = false;
}

void RootMotionOff::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  animator.applyRootMotion = true;
}

}  // namespace crowd
