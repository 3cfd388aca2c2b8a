#pragma once
// Small helpers the scene builders share: shapes with and without colliders, and canvas widgets
// placed from an anchor.
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace content {

/// A shape with its collider (as CreatePrimitive makes it), placed under parent at a local position and scale.
engine::GameObject* Shape(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 scale, engine::Color color);

/// A picture of a shape with no collider: it takes no part in physics or the navigation bake.
engine::GameObject* Look(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                         engine::Vector3 scale, engine::Color color);

/// An empty area of a canvas at pos from its anchor (a corner or edge middle of the parent, as a
/// fraction; the pivot is the same point of the area), to hold widgets.
engine::Transform* Area(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                        engine::Vector2 size);

/// A widget of type T laid out as Area lays out an area.
template <typename T>
T* Widget(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
          engine::Vector2 size) {
  return Area(name, parent, anchor, pos, size)->gameObject()->AddComponent<T>();
}

/// A text label that lets clicks through.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, std::string text,
                    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft);

}  // namespace content
