#pragma once
// A powered paraglider's animation follows its motor: it rises while the motor runs faster than
// 5 units per second.
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CarMotor.h"

/// Sets the animation parameter "Rise" from the motor's speed.
class Paraglider : public engine::MonoBehaviour {
 public:
  /// Speed above which the glider rises (exactly this speed does not).
  static constexpr float kRiseSpeed = 5;

  /// The glider's animation controller.
  engine::Ref<engine::Animator> paraglider;
  /// The motor on the same object.
  engine::Ref<vehicle::CarMotor> carMotor;

  /// Takes the motor of its object.
  void Start() override;
  /// "Rise" = the motor's velocity is above 5.
  void Update() override;
};
