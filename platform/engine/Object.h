#pragma once
// Base of every engine object: a name, an identity slot, and the engine-wide operations on
// objects (destroy, keep across scene loads, copy, find by type).
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// Anything the engine creates and destroys: game objects and their components.
class Object {
 public:
  /// The object's name.
  std::string name;

  virtual ~Object();
  Object& operator=(const Object&) = delete;

  /// The slot that names this object; Ref<T> holds it.
  Handle handle() const { return handle_; }
  /// A number unique among live objects.
  int GetInstanceID() const { return static_cast<int>(handle_.index); }
  /// True once Destroy was called on this object (it goes at the end of the frame).
  bool IsDestroying() const { return destroying_; }

  /// Destroys obj at the end of the frame, or after delay seconds of game time.
  static void Destroy(Object* obj, float delay = 0.0f);
  /// Keeps obj's game object (and its tree) alive across scene loads.
  static void DontDestroyOnLoad(Object* obj);
  /// Copies original's tree, named "<name>(Clone)", into the active scene and wakes the copy.
  static GameObject* Instantiate(const GameObject* original);
  /// As Instantiate, placed at position and rotation.
  static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
  /// As Instantiate, under parent (world pose kept).
  static GameObject* Instantiate(const GameObject* original, Transform* parent);
  /// As Instantiate, at position and rotation under parent.
  static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent);
  /// Copies the tree of a component's object and returns the copy's matching component.
  template <typename T>
  static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation);
  /// The first live component of type T on an active object (or on any object when includeInactive).
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  /// Every live component of type T on active objects (or on all objects when includeInactive).
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();
  /// Copies the name only; the copy gets its own identity.
  Object(const Object& other);

 private:
  friend class World;
  Handle handle_;
  bool destroying_ = false;
};

}  // namespace engine
