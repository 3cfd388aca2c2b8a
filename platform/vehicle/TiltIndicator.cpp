/*
 * One clamped roll drives both the lean and the fill, so they agree.
 */
#include "platform/vehicle/TiltIndicator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/vehicle/PlayerInput.h"
#include "platform/vehicle/Settings.h"

namespace vehicle {

void TiltIndicator::Update() {
  roll_ = PlayerInput::TiltRoll();
  // At least 1, so the division by lock below cannot divide by zero.
  const float lock = engine::Mathf::Clamp(Settings::Instance().tiltFullLock, 1.0f, 90.0f);
  const float shown = engine::Mathf::Clamp(roll_, -lock, lock);
  transform()->SetLocalEulerAngles({0, 0, -shown});  // leaning right is clockwise on the screen
  if (bar) bar->SetFillAmount(0.5f + 0.5f * shown / lock);
}

}  // namespace vehicle
