/*
 * Loads pedestrian animation controllers by resource name, making sure the state behaviours are
 * registered first.
 */
#include "crowd/population/CrowdControllers.h"

#include "crowd/minds/ResetVariablesInteraction.h"
#include "crowd/population/RootMotionOff.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"

namespace crowd {

std::shared_ptr<const engine::AnimatorController> LoadCrowdController(const char* resourceName) {
  // A function-local static is initialised on the first call only, so later calls skip the
  // registration and go straight to loading.
  static const bool registered = [] {
    engine::StateMachineBehaviourRegistry::Register<RootMotionOff>("RootMotionOff");
    engine::StateMachineBehaviourRegistry::Register<ResetVariablesInteraction>("ResetVariablesInteraction");
    return true;
  }();
  (void)registered;
  return engine::AnimatorController::Load(resourceName);
}

}  // namespace crowd
