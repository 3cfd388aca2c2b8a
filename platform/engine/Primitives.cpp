/*
 * Creates a game object named after its shape, gives it a Renderer, then passes it to the
 * process-wide collider hook if one is installed.
 */
#include "platform/engine/Primitives.h"

#include "platform/engine/Renderer.h"

namespace engine {

namespace {
Primitives::ColliderHook colliderHook = nullptr;
}

const char* Primitives::Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  // Reached when type holds a value outside the enumerators above.
  return "Primitive";
}

GameObject* Primitives::Create(PrimitiveType type) {
  GameObject* go = GameObject::Create(Name(type));
  go->AddComponent<Renderer>(type);
  // Runs last, so the hook receives an object that already has its renderer.
  if (colliderHook) colliderHook(go, type);
  return go;
}

void Primitives::SetColliderHook(ColliderHook hook) { colliderHook = hook; }

}  // namespace engine
