#include "platform/vehicle/WheelRaycaster.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace vehicle {

namespace {

// Where the segment from o along d (t in [0, 1], in the box's frame) enters a box of half extents h,
// with the outward normal there. A segment that starts inside the box does not hit it.
bool SegmentBox(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& t, btVector3& normal) {
  btScalar enter = 0, leave = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    btScalar near = (-h[i] - o[i]) / d[i];
    btScalar far = (h[i] - o[i]) / d[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
    }
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  if (axis < 0) return false;
  t = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = d[axis] > 0 ? -1 : 1;
  return true;
}

// The closest solid surface along a wheel's ray. Boxes (and compounds of boxes) are intersected
// exactly here: Bullet's iterative ray test against a box loses centimetres on grounds hundreds of
// metres wide and misses them altogether at a few kilometres. Other shapes go to Bullet's test.
struct SolidRay final : btCollisionWorld::RayResultCallback {
  SolidRay(const btVector3& from, const btVector3& to, const btCollisionObject* self) : from(from), to(to), self(self) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self || !object->hasContactResponse() || !RayResultCallback::needsCollision(proxy)) return false;
    return !const_cast<SolidRay*>(this)->Boxes(object);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Keep(r.m_hitFraction, n, r.m_collisionObject);
    return m_closestHitFraction;
  }

  // Tests an object made of boxes exactly; false when it has other shapes.
  bool Boxes(const btCollisionObject* object) {
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      Box(static_cast<const btBoxShape*>(shape), pose, object);
      return true;
    }
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      Box(static_cast<const btBoxShape*>(compound->getChildShape(i)), pose * compound->getChildTransform(i), object);
    return true;
  }

  void Box(const btBoxShape* box, const btTransform& pose, const btCollisionObject* object) {
    const btTransform inverse = pose.inverse();
    const btVector3 o = inverse * from;
    const btVector3 d = inverse.getBasis() * (to - from);
    btScalar t = 0;
    btVector3 n;
    if (SegmentBox(o, d, box->getHalfExtentsWithMargin(), t, n)) Keep(t, pose.getBasis() * n, object);
  }

  void Keep(btScalar fraction, const btVector3& normal, const btCollisionObject* object) {
    if (fraction >= m_closestHitFraction) return;
    m_closestHitFraction = fraction;
    m_collisionObject = object;
    hitNormal = normal;
  }

  btVector3 from, to;
  const btCollisionObject* self;
  btVector3 hitNormal{0, 1, 0};
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  SolidRay ray(from, to, chassis_);
  world_->rayTest(from, to, ray);
  if (!ray.hasHit()) return nullptr;
  result.m_distFraction = ray.m_closestHitFraction;
  result.m_hitPointInWorld = from.lerp(to, ray.m_closestHitFraction);
  result.m_hitNormalInWorld = ray.hitNormal.normalized();
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace vehicle
