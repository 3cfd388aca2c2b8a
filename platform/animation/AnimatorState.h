#pragma once
// A state of a controller layer: the motion it plays, how fast, the state behaviours attached
// to it and the transitions out of it.
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorStateTransition.h"

#include <string>
#include <vector>

namespace engine {

/// One state of a layer.
struct AnimatorState {
  /// The state's name within its layer ("Restart").
  std::string name;
  /// Animator::StringToHash of the name.
  int shortNameHash = 0;
  /// Animator::StringToHash of "<layer>.<name>" ("Base Layer.Restart").
  int fullPathHash = 0;
  /// Playback multiplier of the state.
  float speed = 1.0f;
  /// Index of a float parameter that multiplies speed, or -1.
  int speedParameter = -1;
  /// The motion played unless an override controller fills slot.
  AnimationClip motion;
  /// Name of the override slot this state's motion can be replaced through ("" for none).
  std::string slot;
  /// Type names of the state behaviours attached to the state.
  std::vector<std::string> behaviours;
  /// Transitions out of this state, tried in order.
  std::vector<AnimatorStateTransition> transitions;
};

}  // namespace engine
