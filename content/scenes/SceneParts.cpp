/*
 * Makes the objects scenes are assembled from: coloured primitives with or without a collider, and
 * canvas rectangles that carry widgets. Label goes through Widget, which calls Area, so a change
 * to how Area places its rectangle moves every label too.
 */
#include "content/scenes/SceneParts.h"

#include "platform/engine/Renderer.h"

namespace content {

using engine::GameObject;

GameObject* Shape(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                  engine::Vector3 scale, engine::Color color) {
  GameObject* go = GameObject::CreatePrimitive(type);
  go->name = name;
  // Parented before the position and scale are set, so that both count in the parent's space.
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<engine::Renderer>()->material.color = color;
  return go;
}

GameObject* Look(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                 engine::Vector3 scale, engine::Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  go->AddComponent<engine::Renderer>(type)->material.color = color;
  return go;
}

engine::Transform* Area(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                        engine::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* layout = engine::RectTransform::Of(go);
  // One point serves as both anchors and the pivot, so the area does not stretch with its parent
  // and size is its real size. Anchor {1, 1} with pos {-20, -10} puts its top right corner 20 left
  // of and 10 below the parent's.
  layout->anchorMin = layout->anchorMax = layout->pivot = anchor;
  layout->sizeDelta = size;
  layout->SetAnchoredPosition(pos);
  return go->transform();
}

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, std::string text, engine::TextAnchor alignment) {
  auto* label = Widget<engine::Text>(name, parent, anchor, pos, size);
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

}  // namespace content
