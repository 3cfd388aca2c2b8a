#pragma once
// A diagnostic: prints the name of whatever enters its trigger or collides with it.
#include "platform/engine/MonoBehaviour.h"

/// Prints what touches its object.
class ColliderDetection : public engine::MonoBehaviour {
 public:
  /// Something entered: its name is printed.
  void OnTriggerEnter(engine::Collider* other) override;
  /// Something collided: its name is printed.
  void OnCollisionEnter(const engine::Collision& collision) override;
};
