#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : Object::FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::Current() {
  Camera* best = nullptr;
  for (const Ref<Camera>& ref : enabled_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled() && DrawsOver(c, best)) best = c;
  return best;
}

bool Camera::DrawsOver(const Camera* a, const Camera* b) {
  if (!b) return true;
  if (a->depth != b->depth) return a->depth > b->depth;
  const bool aMain = a->CompareTag("MainCamera"), bMain = b->CompareTag("MainCamera");
  if (aMain != bMain) return aMain;
  return a->enabledOrder_ > b->enabledOrder_;
}

void Camera::OnEnable() {
  enabledOrder_ = ++enables_;
  OnDisable();
  enabled_.emplace_back(this);
}

void Camera::OnDisable() {
  std::erase_if(enabled_, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

}  // namespace engine
