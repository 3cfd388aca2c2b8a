/*
 * Clicks go through SetIsOn, which stores the state before calling the listeners.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  isOn_ = value;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { SetIsOn(!isOn_); }

}  // namespace engine
