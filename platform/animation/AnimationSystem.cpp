#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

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
  // By index and up to today's count: animators enabled meanwhile start next frame; removed ones are null.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i])
      a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
}

void AnimationSystem::Reset() {
  for (Animator* a : animators_)
    if (a) a->slot_ = -1;
  animators_.clear();
  holes_ = false;
  AnimatorController::ClearCache();
  AnimationClip::ClearLoaded();
}

}  // namespace engine
