/*
 * Moves a figure on foot, or the car it sits in, from one shared input, moveInput. Each update may
 * refresh that input from the keys, clamps it, then either moves the character's own transform or
 * hands steering and a target speed to the car. Getting in parents the character to the car, so it
 * is carried along; getting out detaches it again.
 */
#include "platform/vehicle/WalkingCharacter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace vehicle {

namespace {
using engine::Input;
using engine::KeyCode;

// How far beside the car's left side the character steps out, in metres.
constexpr float kStepOut = 1.2f;

// Opposite directions held together cancel to 0, while both keys of one direction still give 1,
// not 2.
float Axis(KeyCode minus, KeyCode minusAlt, KeyCode plus, KeyCode plusAlt) {
  return (Input::GetKey(plus) || Input::GetKey(plusAlt) ? 1.0f : 0.0f) -
         (Input::GetKey(minus) || Input::GetKey(minusAlt) ? 1.0f : 0.0f);
}
}  // namespace

bool WalkingCharacter::EnterCar(CarMotor* car) {
  if (!car || insideVehicle) return false;
  insideVehicle = true;
  targetCar = car;
  transform()->SetParent(car->transform(), false);
  // The local pose set here puts the character on the seat whatever pose it had before.
  transform()->SetLocalPosition(seat);
  transform()->SetLocalRotation(engine::Quat::Identity());
  return true;
}

bool WalkingCharacter::EnterNearestCar() {
  CarMotor* nearest = nullptr;
  float best = reach;
  const engine::Vector3 at = transform()->position();
  for (CarMotor* car : Object::FindObjectsOfType<CarMotor>()) {
    const float d = engine::Vec3::Distance(car->transform()->position(), at);
    // Starting best at reach lets one test serve both limits: with reach 3, a car at 2.5 is taken,
    // one at 2 then replaces it, and one at 3.5 is passed over.
    if (d <= best) {
      best = d;
      nearest = car;
    }
  }
  return EnterCar(nearest);
}

bool WalkingCharacter::ExitCar() {
  if (!insideVehicle) return false;
  insideVehicle = false;
  if (CarMotor* car = targetCar.get()) {
    // Update stops writing to this car once the character is out, so the last speed and steering
    // would otherwise stay set.
    car->targetVelocity = 0;
    car->steer = 0;
    const engine::Transform* c = car->transform();
    const engine::Vector3 out = c->position() - c->right() * kStepOut;
    transform()->SetParent(nullptr, true);
    // The height comes from the car's position, not from the sideways offset, so a tilted car does
    // not lift or sink the character.
    transform()->SetPositionAndRotation({out.x, c->position().y, out.z}, c->rotation());
  } else {
    transform()->SetParent(nullptr, true);
  }
  targetCar = nullptr;
  return true;
}

void WalkingCharacter::ReadKeys() {
  moveInput = {Axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
               Axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
  if (Input::GetKeyDown(KeyCode::F)) insideVehicle ? ExitCar() : EnterNearestCar();
}

void WalkingCharacter::Update() {
  if (playerControlled) ReadKeys();
  const float turn = std::clamp(moveInput.x, -1.0f, 1.0f), ahead = std::clamp(moveInput.y, -1.0f, 1.0f);
  if (insideVehicle) {
    if (CarMotor* car = targetCar.get()) {
      car->steer = turn;
      car->targetVelocity = ahead * car->topSpeed;
    }
    // Returns even when the car has been destroyed: the character stays put until ExitCar puts it
    // back on foot.
    return;
  }
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  t->Rotate(engine::Vec3::up, turn * turnSpeed * dt, engine::Space::World);
  t->SetPosition(t->position() + t->forward() * (ahead * walkSpeed * dt));
}

}  // namespace vehicle
