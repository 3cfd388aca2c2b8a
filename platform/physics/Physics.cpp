/*
 * Forwards settings and queries to the one PhysicsSystem, which holds all their state. The forms
 * that return a vector and the NonAlloc forms make the same call, so both give the same hits in
 * the same order. It also finds the body or transform behind a hit, and gives new primitives their
 * colliders through a hook.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Primitives.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

namespace {

// Colliders matching the primitive shapes: a plane is 10 × 10 units, a quad 1 × 1 facing z.
void AddPrimitiveCollider(GameObject* go, PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: go->AddComponent<BoxCollider>(); break;
    // The plane lies flat, so its height is 0; MakeShape raises each half extent to at least 0.005
    // for Bullet.
    case PrimitiveType::Plane: go->AddComponent<BoxCollider>()->SetSize({10, 0, 10}); break;
    case PrimitiveType::Quad: go->AddComponent<BoxCollider>()->SetSize({1, 1, 0}); break;
    case PrimitiveType::Sphere: go->AddComponent<SphereCollider>(); break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: go->AddComponent<CapsuleCollider>(); break;
  }
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
  if (!collider) return nullptr;
  Rigidbody* rb = collider->attachedRigidbody();
  // A hit on a child collider gives the transform of the body that carries it, not the child's
  // own.
  return rb ? rb->transform() : collider->transform();
}

Vector3 Physics::gravity() { return PhysicsSystem::Get().gravity(); }
// Also reapplies every body's settings, which activates the non-kinematic ones, so a resting body
// takes up the change.
void Physics::SetGravity(const Vector3& g) { PhysicsSystem::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsSystem::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsSystem::Get().SetQueriesHitTriggers(value); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  // hit is written only on success; after a miss it keeps what it held.
  return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  // The direction is normalised first, so its length does not matter; a zero direction gives no
  // hits, not even overlaps at the start.
  PhysicsSystem::Get().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hits);
  return hits;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::vector<RaycastHit>& results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
  return PhysicsSystem::Get().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  // The result is sorted by the colliders' creation order, not by distance.
  PhysicsSystem::Get().OverlapSphere(position, radius, layerMask, triggers, out);
  return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsSystem::Get().OverlapSphere(position, radius, layerMask, triggers, results);
}

// Updates the bounds of moved bodies at once, as queries pick their candidates by bounds; a step
// leaves that to its own pass.
void Physics::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

Event<>& Physics::postStep() { return PhysicsSystem::Get().postStep(); }

// Runs in PhysicsSystem's constructor, while Get() is still initialising its static, so it must
// not call Get() itself.
void Physics::InstallPrimitiveColliders() { Primitives::SetColliderHook(&AddPrimitiveCollider); }

}  // namespace engine
