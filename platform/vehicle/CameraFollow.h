#pragma once
// The kit's camera follow: keeps its object (a camera) behind and above a target, easing after it,
// and looks at the target. Whoever owns the camera may change the target at any time.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace vehicle {

/// Follows target from behind and above.
class CameraFollow : public engine::MonoBehaviour {
 public:
  /// What the camera follows; with none it stays where it is.
  engine::Ref<engine::Transform> target;
  /// Distance behind the target, in metres.
  float distance = 6;
  /// Height above the target, in metres.
  float height = 2.5f;
  /// Height above the target of the point looked at, in metres.
  float lookHeight = 1;
  /// How fast the camera closes in on its place, per second.
  float damping = 5;

  /// Moves after the target once everything has moved this frame; a new target is taken at once.
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> followed_;
};

}  // namespace vehicle
