/*
 * Answers single questions about the groups over an object; each call walks up to the root again,
 * so ask CanvasGroupState::At once when several answers are needed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/CanvasGroupState.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) { return CanvasGroupState::At(go).interactable; }

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) { return CanvasGroupState::At(go).blocksRaycasts; }

float CanvasGroup::GroupAlpha(const GameObject* go) { return CanvasGroupState::At(go).alpha; }

}  // namespace engine
