/*
 * Feeds the animator's "Rise" flag from the motor's speed each frame, and does nothing while
 * either is missing.
 */
#include "game/Paraglider.h"

#include "platform/engine/GameObject.h"

void Paraglider::Start() { carMotor = GetComponent<vehicle::CarMotor>(); }

void Paraglider::Update() {
  if (paraglider && carMotor) paraglider->SetBool("Rise", carMotor->velocity > kRiseSpeed);
}
