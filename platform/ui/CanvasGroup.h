#pragma once
// A control group: fades, locks and hides everything below it. A group that is not interactable
// makes the controls below it not interactable; one that does not block raycasts lets pointer
// clicks through to what lies behind and makes its controls unclickable.
#include "platform/engine/Behaviour.h"

namespace engine {

class GameObject;

/// Opacity and click switches for a subtree of widgets.
class CanvasGroup : public Behaviour {
 public:
  /// Opacity multiplier of everything below.
  float alpha = 1.0f;
  /// Whether the controls below can be used.
  bool interactable = true;
  /// Whether the widgets below take pointer clicks.
  bool blocksRaycasts = true;
  /// Whether the groups above this one are disregarded.
  bool ignoreParentGroups = false;

  /// False when an enabled group on go or above it (up to one that ignores its parents) is not interactable.
  static bool GroupsAllowInteraction(const GameObject* go);
  /// False when such a group does not block raycasts.
  static bool GroupsBlockRaycasts(const GameObject* go);
  /// The product of the alphas of those groups.
  static float GroupAlpha(const GameObject* go);
};

}  // namespace engine
