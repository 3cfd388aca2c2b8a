/*
 * Keeps one list of shared, read-only clips for the whole process. Register looks a name up before
 * adding it, so each name is listed once.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/engine/Debug.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<const AnimationClip>>& Loaded() {
  static std::vector<std::shared_ptr<const AnimationClip>> clips;
  return clips;
}

// Leaves the name out, as Register compares only clips already matched by name.
bool SameMotion(const AnimationClip& a, const AnimationClip& b) {
  return a.length == b.length && a.isLooping == b.isLooping && a.rootSpeed == b.rootSpeed && a.rootTurn == b.rootTurn;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Register(AnimationClip clip) {
  if (auto existing = Find(clip.name)) {
    if (!SameMotion(*existing, clip))
      Debug::LogWarning("Animation clip '" + clip.name + "' is already loaded with other settings; the first one is kept");
    return existing;
  }
  Loaded().push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  return Loaded().back();
}

std::shared_ptr<const AnimationClip> AnimationClip::Find(std::string_view name) {
  for (const auto& c : Loaded())
    if (c->name == name) return c;
  return nullptr;
}

const std::vector<std::shared_ptr<const AnimationClip>>& AnimationClip::LoadedClips() { return Loaded(); }

// Drops the list's references only; a clip still held elsewhere by a shared_ptr lives on.
void AnimationClip::ClearLoaded() { Loaded().clear(); }

}  // namespace engine
