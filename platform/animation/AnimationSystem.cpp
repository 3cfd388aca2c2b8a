#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorkerPool.h"

#include <algorithm>

namespace engine {

namespace {

// Animators per chunk of the evaluation pass: one evaluation takes a fraction of a microsecond, so
// a scene of a few dozen animators stays on the main thread alone.
constexpr int kAnimatorGrain = 128;

}  // namespace

void AnimationSystem::Add(Animator* animator) {
  if (animator->slot_ >= 0) return;
  animator->slot_ = static_cast<int>(animators_.size());
  animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  if (animator->slot_ < 0) return;
  animators_[animator->slot_] = nullptr;
  animator->slot_ = -1;
  holes_ = true;
}

void AnimationSystem::Compact() {
  std::erase(animators_, nullptr);
  for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->slot_ = static_cast<int>(i);
  holes_ = false;
}

void AnimationSystem::AnimationStep(float dt) {
  if (holes_) Compact();
  // Today's animators: ones enabled during the step start next frame, and one removed during it is
  // still finished (destroys wait for the end of the frame, so none goes away meanwhile).
  stepping_.assign(animators_.begin(), animators_.end());
  const float unscaled = Time::unscaledDeltaTime();
  // 1. Every animator's own state; no game code runs, so on the worker threads.
  WorkerPool::Instance().For(static_cast<int>(stepping_.size()), kAnimatorGrain,
                             [this, dt, unscaled](int begin, int end, int) {
                               for (int i = begin; i < end; ++i) {
                                 Animator* a = stepping_[static_cast<size_t>(i)];
                                 a->Evaluate(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
                               }
                             });
  // 2. Hooks, controller changes and root motion, in the animators' order on the main thread.
  for (Animator* a : stepping_) a->Finish();
}

void AnimationSystem::Reset() {
  for (Animator* a : animators_)
    if (a) a->slot_ = -1;
  animators_.clear();
  stepping_.clear();
  holes_ = false;
  AnimatorController::ClearCache();
  AnimationClip::ClearLoaded();
}

}  // namespace engine
