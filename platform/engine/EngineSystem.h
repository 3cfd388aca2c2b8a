#pragma once
// A platform layer that takes part in the frame loop (physics, navigation, animation, UI,
// drawing). Each overrides the steps it needs.

namespace engine {

/// One participant in the engine's frame steps.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// After FixedUpdate, once per fixed step: the physics step and its callbacks.
  virtual void FixedStep(float dt) { (void)dt; }
  /// The input and UI event step, after the frame's input is latched.
  virtual void InputEvents() {}
  /// After routines: navigation agents step.
  virtual void NavigationStep(float dt) { (void)dt; }
  /// After navigation: animators advance and root motion is applied.
  virtual void AnimationStep(float dt) { (void)dt; }
  /// Drawing (desktop sessions only).
  virtual void Draw() {}
  /// Before a scene's objects are destroyed for the next scene.
  virtual void SceneUnloading() {}
  /// After a scene is built and woken.
  virtual void SceneLoaded() {}
  /// Forget all state (a fresh engine).
  virtual void Reset() {}
};

}  // namespace engine
