/*
 * Combines control groups from the root down: At recurses to the topmost object, then applies
 * Under once per level on the way back.
 */
#include "platform/ui/CanvasGroupState.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

CanvasGroupState CanvasGroupState::At(const GameObject* go) {
  const Transform* parent = go->transform()->parent();
  return (parent ? At(parent->gameObject()) : CanvasGroupState{}).Under(go);
}

CanvasGroupState CanvasGroupState::Under(const GameObject* child) const {
  CanvasGroupState own;
  bool ignoresParents = false;
  for (const auto& c : child->components()) {
    const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    // Disabled groups have no effect, and neither does their ignoreParentGroups.
    if (!g || !g->enabled()) continue;
    own.alpha *= g->alpha;
    own.interactable = own.interactable && g->interactable;
    own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts;
    ignoresParents = ignoresParents || g->ignoreParentGroups;
  }
  // Parent alpha 0.5 and own alpha 0.8 give 0.4, or 0.8 when a group here ignores its parents.
  if (ignoresParents) return own;
  return {alpha * own.alpha, interactable && own.interactable, blocksRaycasts && own.blocksRaycasts};
}

}  // namespace engine
