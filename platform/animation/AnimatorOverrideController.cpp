/*
 * Lays clip replacements over a shared controller definition without changing it: SetClip edits
 * this object's own map, and OverrideFor reads that map before asking the base, so in a chain the
 * outermost replacement wins.
 */
#include "platform/animation/AnimatorOverrideController.h"

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Debug.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base)
    : base_(std::move(base)) {}

void AnimatorOverrideController::SetClip(std::string_view slot, std::shared_ptr<const AnimationClip> clip) {
  if (!base_) return;  // nothing to override; the missing controller was reported where it was loaded
  bool used = false;
  for (const auto& layer : controller().layers)
    for (const auto& state : layer.states) used = used || state.slot == slot;
  if (!used) {
    Debug::LogWarning("Override controller of '" + controller().name + "': no state uses the slot '" +
                      std::string(slot) + "'");
    return;
  }
  // A null clip erases the entry, since a stored null would be returned by OverrideFor and hide
  // the base's replacement.
  if (clip)
    clips_.insert_or_assign(std::string(slot), std::move(clip));
  else if (auto it = clips_.find(slot); it != clips_.end())
    clips_.erase(it);
}

const AnimatorController& AnimatorOverrideController::controller() const {
  // Static because a reference is returned, which must outlive the call when there is no base.
  static const AnimatorController none;  // no layers: an animator plays nothing
  return base_ ? base_->controller() : none;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::OverrideFor(std::string_view slot) const {
  if (auto it = clips_.find(slot); it != clips_.end()) return it->second;
  return base_ ? base_->OverrideFor(slot) : nullptr;
}

}  // namespace engine
