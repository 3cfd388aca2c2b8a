#pragma once
// Small helpers with which the scene builders lay out their user interfaces on the 1280 × 720
// reference canvas, and bind buttons to the components they drive.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace content {

/// An object named name under parent, size across, its pivot anchored at anchor (a fraction of
/// the parent's rectangle: {0, 1} the top-left corner) and placed pos from there.
engine::GameObject* Place(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                          engine::Vector2 size);

/// A widget of type T placed as Place places it.
template <typename T>
T* Widget(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
          engine::Vector2 size) {
  return Place(name, parent, anchor, pos, size)->AddComponent<T>();
}

/// An object named name under parent whose rectangle fills the parent's, inset by margin on every side.
engine::GameObject* Area(const char* name, engine::Transform* parent, float margin = 0);

/// A widget of type T that fills its parent's rectangle, inset by margin on every side.
template <typename T>
T* Filling(const char* name, engine::Transform* parent, float margin = 0) {
  return Area(name, parent, margin)->AddComponent<T>();
}

/// A text label that lets clicks through.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, std::string text,
                    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft);

/// Makes a click on button call call(target) while target lives (a scene binding).
template <typename T, typename F>
void Bind(engine::Button* button, T* target, F call) {
  button->onClick.AddListener([ref = engine::Ref<T>(target), call = std::move(call)] {
    if (ref) call(*ref);
  });
}

}  // namespace content
