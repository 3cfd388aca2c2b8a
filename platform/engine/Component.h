#pragma once
// A part of a game object: its transform, a renderer, a behaviour and so on.
#include "platform/engine/ComponentType.h"
#include "platform/engine/Object.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// Base of everything attached to a game object.
class Component : public Object {
 public:
  /// The object this component is attached to.
  GameObject* gameObject() const { return gameObject_; }
  /// The transform of that object.
  Transform* transform() const { return transform_; }
  /// The object's tag.
  const std::string& tag() const;
  /// True when the object's tag is tag.
  bool CompareTag(std::string_view tag) const;
  /// The first component of type T on the same object.
  template <typename T>
  T* GetComponent() const;
  /// The first component of type T on this object or below it.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  /// The first component of type T on this object or above it.
  template <typename T>
  T* GetComponentInParent() const;
  /// Every component of type T on the same object.
  template <typename T>
  std::vector<T*> GetComponents() const;
  /// Every component of type T on this object and below it.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// Engine-wide creation sequence number; the order of calls within one frame step.
  uint64_t creationOrder() const { return order_; }
  /// The copy function and hook set of this component's type.
  const ComponentType* componentType() const { return type_; }

 protected:
  Component() = default;
  /// Copies configuration only; the copy is attached and woken by the engine.
  Component(const Component& other) : Object(other) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, kept here for the many calls a frame makes
  const ComponentType* type_ = nullptr;
  uint64_t order_ = 0;
};

}  // namespace engine
