#pragma once
// The animation controllers of the pedestrians, with the state behaviours they name registered
// before the first of them is loaded.
#include "platform/animation/AnimatorController.h"

#include <memory>

namespace crowd {

/// Resource name of the citizens' and followers' controller.
inline constexpr const char* kLocomotionController = "Mirelund/Animators/LocomotionController";
/// Resource name of the workers' and merchants' controller.
inline constexpr const char* kMercadeiroController = "Mirelund/Animators/Mercadeiro";

/// Registers RootMotionOff and ResetVariablesInteraction (once), then loads the controller.
std::shared_ptr<const engine::AnimatorController> LoadCrowdController(const char* resourceName);

}  // namespace crowd
