#pragma once
// The animation step of the frame: every enabled animator on an active object advances, in the
// order it was enabled, by the frame's game time (or real time for unscaled animators).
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
  bool holes_ = false;
};

}  // namespace engine
