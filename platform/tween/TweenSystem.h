#pragma once
// Runs the tweens in the animation step of each frame, by the frame's game time.
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/LeanTweenType.h"

#include <deque>
#include <functional>

namespace engine {

class GameObject;

/// Owner and stepper of the running tweens.
class TweenSystem final : public EngineSystem {
 public:
  /// What a tween changes.
  enum class Kind { Move, Scale, Value };
  /// One running tween.
  struct Tween {
    int id = 0;
    Kind kind = Kind::Value;
    Ref<GameObject> target;
    Vector3 from{0, 0, 0}, to{0, 0, 0};  // position or scale; x carries a value tween's ends
    float duration = 0;
    double elapsed = 0;  // summed in double so that N frames of 1/N s make a whole second
    LeanTweenType ease = LeanTweenType::linear;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    bool over = false;  // finished or cancelled
  };

  /// Starts a tween and returns its id.
  int Add(Tween tween);
  /// The running tween id, or null.
  Tween* Find(int id);
  /// Stops the running tweens for which pick returns true.
  void Cancel(const std::function<bool(const Tween&)>& pick);
  /// Number of running tweens for which pick returns true.
  int Count(const std::function<bool(const Tween&)>& pick) const;

  void AnimationStep(float dt) override;
  /// Drops every tween (a fresh engine).
  void Reset() override;

 private:
  std::deque<Tween> tweens_;  // a deque, so completions that start tweens leave references valid
  int nextId_ = 1;
};

}  // namespace engine
