#pragma once
// A named thing in a scene: a transform, a tag, a layer, an active flag and its components.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Shapes CreatePrimitive can make.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// A game object.
class GameObject final : public Object {
 public:
  /// The tag, "Untagged" by default.
  std::string tag = "Untagged";
  /// The layer number (0 "Default").
  int layer = 0;

  ~GameObject() override;

  /// Makes an empty active object in the active scene.
  static GameObject* Create(std::string name = "New Game Object");
  /// Makes an empty active object under parent (at its local origin).
  static GameObject* Create(std::string name, Transform* parent);
  /// Makes an object with a renderer of that shape (and, where physics is built in, a collider).
  static GameObject* CreatePrimitive(PrimitiveType type);

  /// The object's transform.
  Transform* transform() const { return transform_; }
  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// True when it and every parent are active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object (OnEnable/OnDisable down the tree).
  void SetActive(bool value);
  /// True when the tag is tag.
  bool CompareTag(std::string_view t) const { return tag == t; }
  /// True for objects that are templates (resources and prefabs), which live outside scenes.
  bool isTemplate() const { return scene_ == kTemplateScene; }
  /// Handle of the scene the object belongs to.
  int sceneHandle() const { return scene_; }

  /// Adds a component of type T; on an active, woken object it is woken at once.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), TypeOf<T>());
    return raw;
  }
  /// The first component of type T, or null.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Every component of type T on this object.
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// The first component of type T here or below (active objects only unless includeInactive).
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_ || isTemplate())
      if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  /// Every component of type T here and below (active objects only unless includeInactive).
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// The first component of type T here or above.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  /// The components in the order they were added (the transform first).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first active object named name; a name with '/' is a path from a root object.
  static GameObject* Find(std::string_view name);
  /// The first active object with tag, or null.
  static GameObject* FindWithTag(std::string_view tag);
  /// The first active object with tag, or null.
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  /// Every active object with tag.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  static constexpr int kDontDestroyScene = -1;
  static constexpr int kTemplateScene = -2;

 private:
  friend class World;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c, const ComponentType* type);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_ || isTemplate())
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dying_ = false;  // its destroy hooks are running: nothing new may join its tree
  int scene_ = 0;
  uint64_t order_ = 0;
  size_t slot_ = 0;  // position in the world's object list
};

// ---- Component and Object templates that need GameObject ----

template <typename T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <typename T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <typename T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

namespace engine {

template <typename T>
T* World::MatchingComponent(const GameObject* source, const T* original, GameObject* copy) const {
  const auto& from = source->components();
  const auto& to = copy->components();
  for (size_t i = 0; i < from.size() && i < to.size(); ++i)
    if (from[i].get() == original) return dynamic_cast<T*>(to[i].get());
  return nullptr;
}

template <typename F>
void World::ForEachSceneObject(bool includeInactive, F&& f) const {
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (!go || go->isTemplate()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (!f(go)) return;
  }
}

template <typename F>
void World::ForEachWithHook(uint32_t mask, F&& f) const {
  const auto& list = mask == kHookAnimatorMove ? animatorMovers_ : updaters_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->isActiveAndEnabled()) f(list[i]);
}


template <typename T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation) {
  if (!original) return nullptr;
  const GameObject* source = original->gameObject();
  GameObject* copy = Instantiate(source, position, rotation);
  return copy ? World::Instance().MatchingComponent<T>(source, original, copy) : nullptr;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  World::Instance().ForEachSceneObject(includeInactive, [&](GameObject* go) {
    if (!found) found = go->GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  World::Instance().ForEachSceneObject(includeInactive, [&](GameObject* go) {
    for (const auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

}  // namespace engine
