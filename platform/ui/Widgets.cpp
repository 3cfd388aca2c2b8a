/*
 * Builds widgets in layers: Place makes and positions an object, Panel and Label add a graphic to
 * it, and LabelledButton combines both. Area and Fill stretch over the parent instead.
 */
#include "platform/ui/Widgets.h"

namespace engine::widgets {

GameObject* Place(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* layout = RectTransform::Of(go);
  // Anchors and pivot come before SetAnchoredPosition, which computes the local position from
  // them. As the anchors meet, sizeDelta is the whole size.
  layout->anchorMin = layout->anchorMax = layout->pivot = anchor;
  layout->sizeDelta = size;
  layout->SetAnchoredPosition(pos);
  return go;
}

Image* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color) {
  Image* image = Place(name, parent, anchor, pos, size)->AddComponent<Image>();
  image->color = color;
  return image;
}

GameObject* Area(const char* name, Transform* parent, float margin) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* layout = RectTransform::Of(go);
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  // The size is the parent's plus this delta: a margin of 10 in a parent 200 wide leaves 180,
  // centred by the default middle pivot.
  layout->sizeDelta = {-2 * margin, -2 * margin};
  layout->SetAnchoredPosition({0, 0});
  return go;
}

Image* Fill(const char* name, Transform* parent, Color color) {
  Image* image = Area(name, parent)->AddComponent<Image>();
  image->color = color;
  return image;
}

Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
            std::string text, TextAnchor alignment) {
  Text* label = Place(name, parent, anchor, pos, size)->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = alignment;
  // Keeps the label from being a click target in front of a button's face.
  label->raycastTarget = false;
  return label;
}

Button* LabelledButton(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color,
                       std::string text, int fontSize) {
  Image* face = Panel(name, parent, anchor, pos, size, color);
  Label("Label", face->transform(), {0.5f, 0.5f}, {0, 0}, size, fontSize, std::move(text));
  return face->gameObject()->AddComponent<Button>();
}

}  // namespace engine::widgets
