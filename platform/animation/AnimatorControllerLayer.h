#pragma once
// A layer of a controller: a state machine of its own over the controller's shared parameters.
#include "platform/animation/AnimatorState.h"

#include <string>
#include <vector>

namespace engine {

/// One state machine of a controller.
struct AnimatorControllerLayer {
  /// The layer's name ("Base Layer").
  std::string name;
  /// Its states.
  std::vector<AnimatorState> states;
  /// Index of the state the layer starts in.
  int defaultState = 0;
  /// Transitions from any state, tried before the current state's own.
  std::vector<AnimatorStateTransition> anyStateTransitions;
};

}  // namespace engine
