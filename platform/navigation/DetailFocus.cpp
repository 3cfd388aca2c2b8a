#include "platform/navigation/DetailFocus.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
bool IsMain(const Camera* c) {
  return c->enabled() && c->gameObject()->activeInHierarchy() && c->CompareTag("MainCamera");
}
}  // namespace

bool DetailFocus::Find(Vector3& at) {
  // A camera that stopped being the main one is replaced at once; a missing one is looked for
  // once a second.
  const Camera* kept = camera_.get();
  if ((kept && !IsMain(kept)) || ++framesSinceSearch_ >= kSearchEvery) {
    camera_ = Camera::main();
    framesSinceSearch_ = 0;
  }
  if (!camera_) return false;
  at = camera_->transform()->position();
  return true;
}

void DetailFocus::Reset() {
  camera_ = nullptr;
  framesSinceSearch_ = kSearchEvery;
}

}  // namespace engine
