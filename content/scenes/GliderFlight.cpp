/*
 * Runs a throttle clock and moves the glider up or down each frame, with the height following the
 * animation and not the throttle itself.
 */
#include "content/scenes/GliderFlight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace content {

void GliderFlight::Update() {
  const float dt = engine::Time::deltaTime();
  // Wraps after two periods: with 8 s each, fast until 8, slow until 16, then fast again.
  clock_ = std::fmod(clock_ + dt, 2 * throttlePeriod);
  if (motor) motor->targetVelocity = clock_ < throttlePeriod ? fastSpeed : slowSpeed;
  // Without an animator the glider sinks to lowest and stays there.
  const bool rising = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Rise");
  engine::Vector3 at = transform()->position();
  at.y = engine::Mathf::Clamp(at.y + (rising ? climbRate : -sinkRate) * dt, lowest, highest);
  transform()->SetPosition(at);
}

}  // namespace content
