#pragma once
// What a collision callback is told about the other side of a contact.
#include "platform/physics/ContactPoint.h"

#include <vector>

namespace engine {

class GameObject;
class Rigidbody;
class Transform;

/// A collision as seen by one of the two objects.
struct Collision {
  /// The other object's collider.
  Collider* collider = nullptr;
  /// The rigid body of that collider, or null for a static collider.
  Rigidbody* rigidbody = nullptr;
  /// The object hit: the other rigid body's object, or the other collider's when it has no body.
  GameObject* gameObject = nullptr;
  /// That object's transform.
  Transform* transform = nullptr;
  /// The other body's velocity minus this one's, as they were before the step (zero on exit).
  Vector3 relativeVelocity{0, 0, 0};
  /// The contact points of this step (none on exit).
  std::vector<ContactPoint> contacts;

  /// Number of contact points.
  int contactCount() const { return static_cast<int>(contacts.size()); }
  /// The contact at index i (0 ≤ i < contactCount()).
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
