/*
 * Places coloured primitives for scene builders. Shape takes a ready-made engine primitive and
 * recolours the renderer it comes with, while Look starts from an empty object and adds nothing
 * but a renderer, which is why it has no collider.
 */
#include "content/scenes/Shapes.h"

#include "platform/engine/Renderer.h"

namespace content {

engine::GameObject* Shape(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 scale, engine::Color color) {
  engine::GameObject* go = engine::GameObject::CreatePrimitive(type);
  go->name = name;
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  // The renderer is used unchecked: this relies on CreatePrimitive having added one.
  go->GetComponent<engine::Renderer>()->material.color = color;
  return go;
}

engine::GameObject* Look(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                         engine::Vector3 scale, engine::Color color) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  go->AddComponent<engine::Renderer>(type)->material.color = color;
  return go;
}

}  // namespace content
