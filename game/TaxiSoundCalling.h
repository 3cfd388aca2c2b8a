#pragma once
// A diagnostic on a passenger: it reports, every frame, how far the player's vehicle is, and
// whether it is near enough (under 100 units) to call it.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

/// Reports the distance to the object named "Player".
class TaxiSoundCalling : public engine::MonoBehaviour {
 public:
  /// Distance under which the vehicle counts as near.
  static constexpr float kCallDistance = 100;

  /// The object named "Player".
  engine::Ref<engine::Transform> target;
  /// Distance to it, as of this frame.
  float dist = 0;

  /// Takes the object named "Player".
  void Start() override;
  /// Prints the distance, and the call when the vehicle is near.
  void Update() override;
};
