#pragma once
// Easing curves as functions of progress: 0 at the start, 1 at the end, overshooting between
// for the back and elastic curves.
#include "platform/tween/LeanTweenType.h"

namespace engine {

/// Evaluates easing curves.
class Easing {
 public:
  /// The curve tweens use when none is set.
  static constexpr LeanTweenType kDefault = LeanTweenType::linear;
  /// The eased progress for t in [0, 1].
  static float Evaluate(LeanTweenType curve, float t);
};

}  // namespace engine
