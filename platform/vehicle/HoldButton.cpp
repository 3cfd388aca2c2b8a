/*
 * Reports a press only while the grabbing pointer is over the widget.
 */
#include "platform/vehicle/HoldButton.h"

namespace vehicle {

void HoldButton::Update() {
  grab_.Update(gameObject());
  held_ = grab_.grabbed() && grab_.over();
}

void HoldButton::OnDisable() {
  grab_.Release();
  held_ = false;
}

}  // namespace vehicle
