#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

namespace engine {

// The first in the scene's order (its object's creation, then its place on the object) among the
// enabled cameras kept for Current: the camera a walk over the scene would find first, without
// the walk, which costs milliseconds in a city.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (const Ref<Camera>& ref : enabled_) {
    Camera* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
    const uint64_t object = c->gameObject()->creationOrder();
    if (!first || object < first->gameObject()->creationOrder() ||
        (object == first->gameObject()->creationOrder() && c->creationOrder() < first->creationOrder()))
      first = c;
  }
  return first;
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
