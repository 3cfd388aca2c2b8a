/*
 * Spins an object in proportion to frame time: at 20 degrees per second, a round takes 18 seconds.
 */
#include "content/scenes/Turntable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace content {

void Turntable::Update() { transform()->Rotate(engine::Vector3{0, degreesPerSecond * engine::Time::deltaTime(), 0}); }

}  // namespace content
