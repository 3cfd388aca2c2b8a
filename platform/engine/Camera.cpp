#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : Object::FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::Current() {
  // A walk over the scene rather than FindObjectsOfType, so that asking every frame (the HUD's
  // guidance does) allocates nothing.
  Camera* best = nullptr;
  World::Instance().ForEachSceneObject(false, [&best](GameObject* go) {
    for (const auto& component : go->components())
      if (auto* c = dynamic_cast<Camera*>(component.get()); c && c->enabled() && DrawsOver(c, best)) best = c;
    return true;
  });
  return best;
}

bool Camera::DrawsOver(const Camera* a, const Camera* b) {
  if (!b) return true;
  if (a->depth != b->depth) return a->depth > b->depth;
  const bool aMain = a->CompareTag("MainCamera"), bMain = b->CompareTag("MainCamera");
  if (aMain != bMain) return aMain;
  return a->enabledOrder_ > b->enabledOrder_;
}

void Camera::OnEnable() { enabledOrder_ = ++enables_; }

}  // namespace engine
