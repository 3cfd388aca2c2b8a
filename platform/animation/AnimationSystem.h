#pragma once
// The animation step of the frame: every enabled animator on an active object advances by the
// frame's game time (or real time for unscaled animators), in two passes. First every animator is
// evaluated (its own times, layers, transitions and root motion; on the worker threads when there
// are many); then, on the main thread and in the order they were enabled, each animator's state
// behaviour hooks run, a controller change asked meanwhile is applied, and its root motion goes to
// OnAnimatorMove or the transform. So a hook or handler that changes another animator's parameters
// or asks it to Play acts at that animator's next step, whether it comes before or after it in the
// order, and whatever it reads of another animator is already this step's: the same with one
// thread or many. An animator disabled during the second pass still finishes the step it was
// evaluated in.
#include "platform/engine/EngineSystem.h"

#include <vector>

namespace engine {

class Animator;

/// Advances the enabled animators each frame.
class AnimationSystem final : public EngineSystem {
 public:
  void AnimationStep(float dt) override;
  /// Forgets the animators, the controllers read and the loaded clips (a fresh engine).
  void Reset() override;

  /// Starts advancing animator (called when it is enabled).
  void Add(Animator* animator);
  /// Stops advancing animator (called when it is disabled or destroyed).
  void Remove(Animator* animator);

 private:
  void Compact();
  std::vector<Animator*> animators_;  // null where one was removed, until the next step
  std::vector<Animator*> stepping_;   // the step's animators, kept as they were at its start
  bool holes_ = false;
};

}  // namespace engine
