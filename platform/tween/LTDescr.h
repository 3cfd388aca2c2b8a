#pragma once
// A handle on a running tween, for chaining its settings:
//   LeanTween::move(go, to, 1).setEase(LeanTweenType::easeOutBounce).setOnComplete(fn);
// Setters on a tween that has finished or was cancelled do nothing.
#include "platform/tween/LeanTweenType.h"

#include <functional>

namespace engine {

/// The settings of one tween.
class LTDescr {
 public:
  /// A handle on the tween tweenId.
  explicit LTDescr(int tweenId) : id(tweenId) {}

  /// The tween's id, for LeanTween::cancel and LeanTween::isTweening.
  int id;

  /// Chooses the easing curve.
  LTDescr& setEase(LeanTweenType curve);
  /// Called once, right after the tween reaches its end value.
  LTDescr& setOnComplete(std::function<void()> fn);
  /// Called with the current value at every step of a value tween.
  LTDescr& setOnUpdate(std::function<void(float)> fn);
};

}  // namespace engine
