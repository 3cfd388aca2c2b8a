#pragma once
// A way out of a state (or out of any state) into another, on parameter conditions and an
// optional exit time, blended over a duration.
#include "platform/animation/AnimatorCondition.h"

#include <vector>

namespace engine {

/// A transition between two states of one layer.
struct AnimatorStateTransition {
  /// Index of the destination state in its layer.
  int destination = 0;
  /// Every condition must hold; triggers among them are consumed when the transition is taken.
  std::vector<AnimatorCondition> conditions;
  /// Blend length: seconds when fixedDuration, else a fraction of the source state's length.
  float duration = 0.0f;
  /// Whether duration is in seconds (the default) rather than in lengths of the source state.
  bool fixedDuration = true;
  /// Whether the transition waits for the source state to reach exitTime.
  bool hasExitTime = false;
  /// Normalized time of the source state from which the transition may be taken.
  float exitTime = 0.0f;
  /// Normalized time the destination state starts at.
  float offset = 0.0f;
  /// Any-state transitions only: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
};

}  // namespace engine
