#pragma once
// What an animator plays: a controller, possibly seen through an override controller that
// replaces some states' motions.
#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimatorController;

/// A controller as an animator uses it.
class RuntimeAnimatorController {
 public:
  virtual ~RuntimeAnimatorController() = default;
  /// The controller definition: parameters, layers and states.
  virtual const AnimatorController& controller() const = 0;
  /// The clip that replaces the motion of states using slot, or null.
  virtual std::shared_ptr<const AnimationClip> OverrideFor(std::string_view slot) const = 0;
};

}  // namespace engine
