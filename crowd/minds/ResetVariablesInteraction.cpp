/*
 * Hands the animator to ClearInteractionFlags when a state is left, whatever the state or layer.
 */
#include "crowd/minds/ResetVariablesInteraction.h"

#include "crowd/minds/InteractionFlags.h"

namespace crowd {

void ResetVariablesInteraction::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  ClearInteractionFlags(animator);
}

}  // namespace crowd
