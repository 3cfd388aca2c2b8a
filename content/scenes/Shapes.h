#pragma once
// The two ways a scene builder places a primitive: a solid shape (with the collider physics gives
// primitives) and a look (a picture only, taking no part in physics or the navigation bake).
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace content {

/// The primitives the builders place, by short name.
inline constexpr auto kCube = engine::PrimitiveType::Cube;
inline constexpr auto kCylinder = engine::PrimitiveType::Cylinder;
inline constexpr auto kSphere = engine::PrimitiveType::Sphere;

/// A primitive with its collider, under parent (or at the root), at a local position and scale.
engine::GameObject* Shape(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 scale, engine::Color color);
/// A primitive drawn only: no collider.
engine::GameObject* Look(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                         engine::Vector3 scale, engine::Color color);

}  // namespace content
