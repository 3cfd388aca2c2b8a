/*
 * Answers Bullet's wheel ray queries with the physics layer's ray test, converting vectors on the
 * way in and the hit on the way out.
 */
#include "platform/vehicle/WheelRaycaster.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace vehicle {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  const engine::Vector3 origin = engine::FromBt(from);
  const engine::Vector3 ray = engine::FromBt(to - from);
  const float length = engine::Vec3::Magnitude(ray);
  engine::RaycastHit hit;
  // A zero length is turned away before it could become a divisor below; the negated form also
  // catches NaN.
  if (!(length > 0) || !engine::PhysicsSystem::Get().Raycast(origin, ray, length, engine::Physics::AllLayers,
                                                             engine::QueryTriggerInteraction::Ignore, &hit,
                                                             chassis_.get()))
    return nullptr;
  // Bullet expects a share of the ray: a hit at 0.3 m on a 0.6 m ray gives 0.5.
  result.m_distFraction = hit.distance / length;
  result.m_hitPointInWorld = engine::ToBt(hit.point);
  result.m_hitNormalInWorld = engine::ToBt(hit.normal);
  return hit.collider->nativeObject();
}

}  // namespace vehicle
