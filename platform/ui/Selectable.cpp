#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

void Selectable::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine
