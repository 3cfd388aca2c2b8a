/*
 * Sets one parameter and one state on the object's animator again each frame, restarting the state
 * only when it has been left.
 */
#include "content/scenes/FigureShowcase.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace content {

void FigureShowcase::Update() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  for (const engine::AnimatorControllerParameter& p : animator->parameters()) {
    // Going through the declared parameters gives the type, and a name the controller lacks sets
    // nothing.
    if (p.name != parameter) continue;
    if (p.type == engine::AnimatorControllerParameterType::Bool) animator->SetBool(parameter, true);
    if (p.type == engine::AnimatorControllerParameterType::Int) animator->SetInteger(parameter, value);
  }
  if (state.empty()) return;
  // Blending into the state counts as playing; otherwise Play would cut the blend short.
  const bool playing = animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
                       (animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName(state));
  if (!playing) animator->Play(state, 0, 0.0f);
}

}  // namespace content
