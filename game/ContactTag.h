#pragma once
// Who touched a trigger or collided, as the level scripts tell it: by the tag and name of the other
// side. A body's colliders may sit on its children (a vehicle's, a coin's), so the other side counts
// as tagged when either the collider's own object or the object of the rigid body it moves with
// carries the tag.
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <string_view>

/// Tags and names of the other side of a contact.
struct ContactTag {
  /// True when other's object, or the object of its rigid body, carries tag.
  static bool Is(const engine::Collider* other, std::string_view tag);
  /// True when the other side of collision carries tag (its collider's object or its body's).
  static bool Is(const engine::Collision& collision, std::string_view tag);
  /// The object that carries tag on the other side (the collider's own first), or null.
  static engine::GameObject* Tagged(const engine::Collider* other, std::string_view tag);
};
