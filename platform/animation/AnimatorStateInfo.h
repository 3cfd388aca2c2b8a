#pragma once
// What a layer is playing: which state, how far through it, and how it plays.
#include <string_view>

namespace engine {

/// A snapshot of one layer's current (or next) state.
struct AnimatorStateInfo {
  /// Hash of "<layer>.<state>"; 0 when there is no state.
  int fullPathHash = 0;
  /// Hash of the state's own name.
  int shortNameHash = 0;
  /// Time in the state in lengths: the integer part counts completed loops.
  float normalizedTime = 0.0f;
  /// Length in seconds of the motion played.
  float length = 0.0f;
  /// The state's speed.
  float speed = 1.0f;
  /// The value of the state's speed parameter (1 without one).
  float speedMultiplier = 1.0f;
  /// Whether the motion loops.
  bool loop = false;

  /// Hash identifying the state (the full path hash).
  int nameHash() const { return fullPathHash; }
  /// True when name is the state's full path ("Base Layer.Restart") or its own name ("Restart").
  bool IsName(std::string_view name) const;
};

}  // namespace engine
