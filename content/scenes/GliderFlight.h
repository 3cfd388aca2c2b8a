#pragma once
// Flies a powered paraglider ornament: the pilot opens and closes the throttle of its motor in
// turns, and the glider climbs while its animation rises (the motor runs fast) and sinks
// otherwise, between a lowest and a highest height. The motor carries it round in a circle.
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CarMotor.h"

namespace content {

/// The pilot of a paraglider: throttle and height.
class GliderFlight : public engine::MonoBehaviour {
 public:
  /// The glider's motor and its animator (Animators/Paraglider).
  engine::Ref<vehicle::CarMotor> motor;
  engine::Ref<engine::Animator> animator;
  /// The motor's two speeds, m/s, and the seconds spent at each.
  float slowSpeed = 4, fastSpeed = 8, throttlePeriod = 8;
  /// Climb and sink rates, m/s.
  float climbRate = 1.2f, sinkRate = 0.8f;
  /// The lowest and highest world height it flies at.
  float lowest = 16, highest = 40;

  /// Sets the throttle for this moment and climbs or sinks.
  void Update() override;

 private:
  float clock_ = 0;
};

}  // namespace content
