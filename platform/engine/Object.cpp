/*
 * Ties an object's lifetime to a slot in the handle table: both constructors acquire one for this
 * object and the destructor releases it. The static operations hold no logic of their own and
 * forward to the World singleton; the Instantiate overloads pass null for whichever of position,
 * rotation and parent the caller left out.
 */
#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Object::Object() : handle_(HandleTable::Acquire(this)) {}
// destroying_ is not copied, so it starts false even when other is already marked.
Object::Object(const Object& other) : name(other.name), handle_(HandleTable::Acquire(this)) {}
Object::~Object() { HandleTable::Release(handle_); }

void Object::Destroy(Object* obj, float delay) { World::Instance().Destroy(obj, delay); }
void Object::DontDestroyOnLoad(Object* obj) { World::Instance().DontDestroyOnLoad(obj); }

GameObject* Object::Instantiate(const GameObject* original) {
  return World::Instance().Instantiate(original, nullptr, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
  return World::Instance().Instantiate(original, &position, &rotation, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
  return World::Instance().Instantiate(original, nullptr, nullptr, parent);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  return World::Instance().Instantiate(original, &position, &rotation, parent);
}

}  // namespace engine
