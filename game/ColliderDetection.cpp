/*
 * Logs the name of the collider's own object for a trigger, and of the collision's gameObject for
 * a collision; a null one is skipped.
 */
#include "game/ColliderDetection.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

void ColliderDetection::OnTriggerEnter(engine::Collider* other) {
  if (other) engine::Debug::Log(other->gameObject()->name);
}

void ColliderDetection::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) engine::Debug::Log(collision.gameObject->name);
}
