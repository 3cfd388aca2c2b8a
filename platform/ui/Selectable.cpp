/*
 * Gives a control its layout on waking and decides whether it may be used: its own flag and the
 * control groups' state at its object must both allow it.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroupState.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return IsInteractable(CanvasGroupState::At(gameObject())); }

bool Selectable::IsInteractable(const CanvasGroupState& groups) const { return interactable && groups.interactable; }

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

void Selectable::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine
