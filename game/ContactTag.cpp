/*
 * Decides whether the other side of a contact carries a tag. Tagged holds the rule for colliders,
 * and both Is overloads build on it.
 */
#include "game/ContactTag.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

engine::GameObject* ContactTag::Tagged(const engine::Collider* other, std::string_view tag) {
  if (!other) return nullptr;
  if (other->CompareTag(tag)) return other->gameObject();
  const engine::Rigidbody* body = other->attachedRigidbody();
  return body && body->CompareTag(tag) ? body->gameObject() : nullptr;
}

bool ContactTag::Is(const engine::Collider* other, std::string_view tag) { return Tagged(other, tag) != nullptr; }

bool ContactTag::Is(const engine::Collision& collision, std::string_view tag) {
  if (collision.collider && Is(collision.collider, tag)) return true;
  // Reached when the collider is null or untagged; the collision's own object can still match.
  return collision.gameObject && collision.gameObject->CompareTag(tag);
}
