#pragma once
// A passenger run over by the player's vehicle dies: its passenger component stops, it plays its
// death ("PassengerState" 10) and the level is lost (reason 0) 3 s later. A passenger that has set
// off for the vehicle (Passenger::Walk) has its collider and this component switched off.
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// The death of a passenger who is run over.
class PassengerDeath : public engine::MonoBehaviour {
 public:
  /// Seconds from the death to the loss.
  static constexpr float kFailSeconds = 3;

  /// The passenger's animation controller.
  engine::Ref<engine::Animator> PassengerAnim;

  /// First frame: takes the passenger's animation controller.
  void Start() override;
  /// Hit by the player's vehicle: the passenger dies.
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Loses the level.
  void FailLevel();
};
