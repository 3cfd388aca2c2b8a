#pragma once
// A controller seen through replacements: each override slot named by a state can be given a
// clip that the state then plays instead of its own motion. An animator takes the slots as they
// are when the override controller is assigned to it.
#include "platform/animation/RuntimeAnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A controller with some states' motions replaced.
class AnimatorOverrideController final : public RuntimeAnimatorController {
 public:
  /// Overrides base (a controller or another override controller, whose replacements show through).
  /// A null base gives an override controller with nothing to play, as an animator without one.
  explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);

  /// The controller underneath.
  const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
  /// Makes the states using slot play clip (null restores the base's motion); a slot no state
  /// uses is logged and ignored.
  void SetClip(std::string_view slot, std::shared_ptr<const AnimationClip> clip);
  /// The clip placed in slot here or in the base, or null.
  std::shared_ptr<const AnimationClip> GetClip(std::string_view slot) const { return OverrideFor(slot); }

  const AnimatorController& controller() const override;
  std::shared_ptr<const AnimationClip> OverrideFor(std::string_view slot) const override;

 private:
  std::shared_ptr<const RuntimeAnimatorController> base_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
