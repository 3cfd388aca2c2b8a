/*
 * Turns the wheel by the change in the pointer's angle around its centre while grabbed, and eases
 * it back to zero once released.
 */
#include "platform/vehicle/SteeringWheelControl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace vehicle {

float SteeringWheelControl::PointerAngle() const {
  const engine::Vector2 centre = engine::RectTransform::Of(gameObject())->GetCanvasRect().center();
  const engine::Vector2 d = grab_.point() - centre;
  return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
}

void SteeringWheelControl::Update() {
  grab_.Update(gameObject());
  if (grab_.grabbed()) {
    const float now = PointerAngle();
    // The first grabbed frame only records the angle, so the wheel does not jump to where it was
    // touched.
    if (turning_) {
      // The shorter way round from the last angle, so crossing ±180° does not jump.
      float step = now - last_;
      // From 170° to -170° the raw step is -340; adding one full turn makes it 20.
      step -= 360.0f * std::round(step / 360.0f);
      angle_ = engine::Mathf::Clamp(angle_ + step, -maxAngle, maxAngle);
    }
    turning_ = true;
    last_ = now;
  } else {
    turning_ = false;
    // Unscaled time lets the wheel return even when game time is slowed or stopped.
    angle_ = engine::Mathf::MoveTowards(angle_, 0, returnSpeed * engine::Time::unscaledDeltaTime());
  }
  transform()->SetLocalEulerAngles({0, 0, angle_});
}

void SteeringWheelControl::OnDisable() {
  grab_.Release();
  turning_ = false;
  angle_ = 0;
  transform()->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace vehicle
