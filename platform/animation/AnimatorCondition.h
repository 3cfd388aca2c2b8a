#pragma once
// One test of a parameter that a transition requires.

namespace engine {

/// How a condition compares its parameter: If / IfNot for bools and triggers, Greater / Less for
/// floats and ints, Equals / NotEqual for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A parameter test of a transition.
struct AnimatorCondition {
  /// Index of the parameter in the controller.
  int parameter = 0;
  /// The comparison.
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  /// The value compared against (unused by If and IfNot).
  float threshold = 0.0f;
};

}  // namespace engine
