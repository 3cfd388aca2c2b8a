#pragma once
// Objects made ready with a shape, as CreatePrimitive makes them.
#include "platform/engine/GameObject.h"

namespace engine {

/// Builds primitive objects; a physics layer adds their colliders through the collider hook.
class Primitives {
 public:
  using ColliderHook = void (*)(GameObject*, PrimitiveType);

  /// An object named after the shape with a renderer of it (and a collider where a hook is set).
  static GameObject* Create(PrimitiveType type);
  /// The name CreatePrimitive gives ("Cube", "Sphere", …).
  static const char* Name(PrimitiveType type);
  /// Installs the function that gives primitives their collider.
  static void SetColliderHook(ColliderHook hook);
};

}  // namespace engine
