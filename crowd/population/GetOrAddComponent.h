#pragma once
// The component of a type on an object, added when the object has none.
#include "platform/engine/GameObject.h"

namespace crowd {

/// The T component of c's object, adding one when there is none.
template <typename T>
T* GetOrAddComponent(const engine::Component& c) {
  if (T* found = c.GetComponent<T>()) return found;
  return c.gameObject()->AddComponent<T>();
}

}  // namespace crowd
