/*
 * Lays out interface objects by their anchors: one kind keeps a fixed size at one point of its
 * parent, the other stretches with it, and labels are texts on the fixed kind.
 */
#include "content/scenes/Widgets.h"

namespace content {

engine::GameObject* Place(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                          engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* layout = engine::RectTransform::Of(go);
  // With anchor {1, 1} the rectangle's own top right corner is placed at pos from the parent's top
  // right corner.
  layout->anchorMin = layout->anchorMax = layout->pivot = anchor;
  layout->sizeDelta = size;
  layout->SetAnchoredPosition(pos);
  return go;
}

engine::GameObject* Area(const char* name, engine::Transform* parent, float margin) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* layout = engine::RectTransform::Of(go);
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  // A margin of 10 makes it 20 smaller than its parent each way.
  layout->sizeDelta = {-2 * margin, -2 * margin};
  layout->SetAnchoredPosition({0, 0});
  return go;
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
