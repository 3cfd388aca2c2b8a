#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : Object::FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

}  // namespace engine
