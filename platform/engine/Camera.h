#pragma once
// The point of view the scene is drawn from.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace engine {

/// A perspective camera looking along its object's forward axis.
class Camera : public Behaviour {
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  /// Nearest distance drawn.
  float nearClipPlane = 0.3f;
  /// Farthest distance drawn.
  float farClipPlane = 1000.0f;
  /// Among enabled cameras, the highest depth draws last (on top).
  float depth = 0.0f;
  /// Colour behind everything.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  /// The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
};

}  // namespace engine
