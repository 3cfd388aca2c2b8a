#include "platform/vehicle/CarMotor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace vehicle {

void CarMotor::Update() {
  const float dt = engine::Time::deltaTime();
  velocity = engine::Mathf::MoveTowards(velocity, targetVelocity, acceleration * dt);
  engine::Transform* t = transform();
  // As with a car, a stopped motor holds its heading and one going backwards turns the other way.
  if (velocity != 0) {
    const float turn = std::clamp(steer, -1.0f, 1.0f) * turnRate * dt * engine::Mathf::Sign(velocity);
    t->Rotate(engine::Vec3::up, turn, engine::Space::World);
  }
  t->SetPosition(t->position() + t->forward() * (velocity * dt));
}

}  // namespace vehicle
