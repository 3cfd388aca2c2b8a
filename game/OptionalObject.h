#pragma once
// Scene objects a scene's configuration may leave out: switching one that is missing does nothing,
// and a missing one counts as hidden.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

/// Operations on scene objects that may be absent.
struct OptionalObject {
  /// Activates or deactivates object when there is one.
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  }
  /// True when there is object and its own active flag is set.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
};
