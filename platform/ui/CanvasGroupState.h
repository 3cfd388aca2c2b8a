#pragma once
// What the control groups make of the widgets on one object: the enabled groups there and above it,
// up to and including the object of a group that ignores its parents, multiply their opacities,
// and any one of them can make the controls unusable or unclickable.

namespace engine {

class GameObject;

/// The combined effect of the control groups at an object.
struct CanvasGroupState {
  /// The product of the groups' alphas.
  float alpha = 1.0f;
  /// False when one of the groups is not interactable.
  bool interactable = true;
  /// False when one of the groups does not block raycasts.
  bool blocksRaycasts = true;

  /// The state at go, from its own groups and those above it.
  static CanvasGroupState At(const GameObject* go);
  /// The state at child when this is the state at its parent: one step down a walk of the tree.
  CanvasGroupState Under(const GameObject* child) const;
};

}  // namespace engine
