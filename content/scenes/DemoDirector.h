#pragma once
// Drives the demo scene and logs what it does.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace content {

/// Spins a cube, counts the runs in a preference, and reports an invoke and a routine.
class DemoDirector : public engine::MonoBehaviour {
 public:
  /// The object to spin.
  engine::Ref<engine::Transform> spinner;
  /// Degrees per second.
  float spinSpeed = 90.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Hop();
  void Announce();
};

}  // namespace content
