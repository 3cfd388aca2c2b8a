#pragma once
// Small helpers with which the scene builders lay out their user interfaces on the 1280 × 720
// reference canvas, and bind buttons to the components they drive. Placement itself is the UI
// layer's (platform/ui/Widgets.h); these add typed widgets and scene bindings.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

#include <string>
#include <utility>

namespace content {

using engine::widgets::Area;
using engine::widgets::Place;

/// A widget of type T placed as Place places it.
template <typename T>
T* Widget(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
          engine::Vector2 size) {
  return Place(name, parent, anchor, pos, size)->AddComponent<T>();
}

/// A widget of type T that fills its parent's rectangle, inset by margin on every side.
template <typename T>
T* Filling(const char* name, engine::Transform* parent, float margin = 0) {
  return Area(name, parent, margin)->AddComponent<T>();
}

/// A text label that lets clicks through; menu text reads from the top left unless told otherwise.
inline engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                           engine::Vector2 size, int fontSize, std::string text,
                           engine::TextAnchor alignment = engine::TextAnchor::UpperLeft) {
  return engine::widgets::Label(name, parent, anchor, pos, size, fontSize, std::move(text), alignment);
}

/// Makes a click on button call call(target) while target lives (a scene binding).
template <typename T, typename F>
void Bind(engine::Button* button, T* target, F call) {
  button->onClick.AddListener([ref = engine::Ref<T>(target), call = std::move(call)] {
    if (ref) call(*ref);
  });
}

}  // namespace content
