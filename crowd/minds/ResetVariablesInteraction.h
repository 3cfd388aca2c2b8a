#pragma once
// Attached to the citizens' interaction states (fight, talk, eat, ...): when such a state is left,
// the interaction parameters are cleared so that the next interaction starts from rest.
#include "platform/animation/StateMachineBehaviour.h"

namespace crowd {

/// Clears the interaction parameters when its state is left.
class ResetVariablesInteraction : public engine::StateMachineBehaviour {
 public:
  /// "ataca", "mate", "interact" and the four outcome flags become false.
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace crowd
