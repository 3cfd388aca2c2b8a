/*
 * Game objects keep no registry of their own: creation, activation, attachment and lookup are
 * forwarded to the single World. The tag searches pass World a callback that sees one active,
 * non-template scene object at a time and returns whether the walk should go on.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Primitives.h"
#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(std::string n) { name = std::move(n); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Instance().CreateObject(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Instance().CreateObject(std::move(name), parent);
}

GameObject* GameObject::CreatePrimitive(PrimitiveType type) { return Primitives::Create(type); }

void GameObject::SetActive(bool value) { World::Instance().SetActive(this, value); }

void GameObject::Attach(std::unique_ptr<Component> c, const ComponentType* type) {
  World::Instance().Attach(this, std::move(c), type);
}

GameObject* GameObject::Find(std::string_view name) { return World::Instance().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Instance().ForEachSceneObject(false, [&](GameObject* go) {
    if (go->tag == tag) found = go;
    // False ends the walk at the first match in the world's list order; found stays null when
    // nothing matches.
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::Instance().ForEachSceneObject(false, [&](GameObject* go) {
    if (go->tag == tag) out.push_back(go);
    return true;
  });
  return out;
}

// Needs a component that already has a game object, whereas CompareTag answers false without one.
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

void Behaviour::SetEnabled(bool value) { World::Instance().SetEnabled(this, value); }
// A component whose own flag is on still counts as off while its object or a parent is inactive.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

}  // namespace engine
