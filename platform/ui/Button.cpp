/*
 * Passes each delivered pointer click on to onClick, dropping the event data.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { onClick.Invoke(); }

}  // namespace engine
