#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// Calls f on every enabled group from go upwards, stopping after the object of a group that
// ignores its parents, or when f returns false.
template <typename F>
void ForEachGroup(const GameObject* go, F&& f) {
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    bool last = false;
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!f(*g)) return;
      last = last || g->ignoreParentGroups;
    }
    if (last) return;
  }
}
}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
  bool blocks = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
  return blocks;
}

float CanvasGroup::GroupAlpha(const GameObject* go) {
  float alpha = 1.0f;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

}  // namespace engine
