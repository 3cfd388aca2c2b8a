#pragma once
// Shapes that scene builders dress their scenes with.
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace content {

/// A picture of a shape with no collider, so it takes no part in physics or a navigation bake:
/// an object named name under parent at the local position at, scaled to scale, in color.
engine::GameObject* Look(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                         engine::Vector3 scale, engine::Color color);

/// A solid shape with the collider its primitive gets from the physics layer (ground, walls,
/// buildings), made as Look makes its picture.
engine::GameObject* Solid(const char* name, engine::PrimitiveType type, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 scale, engine::Color color);

}  // namespace content
