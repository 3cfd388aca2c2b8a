#pragma once
// Code attached to controller states by type name: the animator calls it when its state is
// entered and left. Each animator gets its own instances.
#include "platform/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

/// Base of state behaviours; register types with StateMachineBehaviourRegistry.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  /// The state was entered (at the start of the transition into it).
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  /// The state was left (at the end of the transition out of it).
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
};

}  // namespace engine
