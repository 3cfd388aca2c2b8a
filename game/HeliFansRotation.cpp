/*
 * Tests x, then y, then z; at speed 100, a 0.02 s step turns 2 degrees. With none set, nothing
 * turns.
 */
#include "game/HeliFansRotation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void HeliFansRotation::FixedUpdate() {
  const float angle = static_cast<float>(speed) * engine::Time::deltaTime();
  if (x)
    transform()->Rotate({angle, 0, 0});
  else if (y)
    transform()->Rotate({0, angle, 0});
  else if (z)
    transform()->Rotate({0, 0, angle});
}
