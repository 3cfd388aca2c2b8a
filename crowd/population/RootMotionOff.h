#pragma once
// Attached to animation states (such as "Restart") during which the animation must not move the
// body: root motion is off while the state plays.
#include "platform/animation/StateMachineBehaviour.h"

namespace crowd {

/// Switches its animator's root motion off for the length of its state.
class RootMotionOff : public engine::StateMachineBehaviour {
 public:
  /// Root motion off.
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  /// Root motion on again.
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace crowd
