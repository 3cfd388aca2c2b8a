#include "platform/physics/DynamicsWorld.h"

#include "platform/engine/WorkerPool.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/Passes.h"

namespace engine {

namespace {

// A third user index that stands for no stamp (Bullet's own default).
constexpr int kNoStamp = -1;
// Bullet disables a moving object whose bounds are larger than this (squared diagonal).
constexpr btScalar kHugeBounds = btScalar(1e12);

bool SameCorners(const btVector3& a, const btVector3& b) { return a.x() == b.x() && a.y() == b.y() && a.z() == b.z(); }

}  // namespace

bool DynamicsWorld::Settled(const btCollisionObject* o) {
  if (!(o->getBroadphaseHandle()->m_collisionFilterGroup & (Broadphase::kRiderGroup | Broadphase::kUnseenGroup)))
    return false;
  // Only Bullet's integration moves a body without a new revision, and it moves dynamic ones only.
  if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject()) return false;
  return o->getUserIndex2() == o->getUpdateRevisionInternal();
}

void DynamicsWorld::MakeBounds(int index, Bounds& out) {
  btCollisionObject* o = m_collisionObjects[index];
  out.proxy = nullptr;
  if (!m_forceUpdateAllAabbs && !o->isActive()) return;
  // A rider or an unseen object whose pose and shape are those its bounds were last made for
  // (every change of either counts as a revision of the object) has them still.
  if (Settled(o)) return;
  // As btCollisionWorld::updateSingleAabb makes them: the shape's bounds where the object is, grown
  // by the contact threshold, and for a moving body with continuous detection those where it was too.
  const btCollisionShape* shape = o->getCollisionShape();
  shape->getAabb(o->getWorldTransform(), out.min, out.max);
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  out.min -= threshold;
  out.max += threshold;
  if (m_dispatchInfo.m_useContinuous && o->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
      !o->isStaticOrKinematicObject()) {
    btVector3 min, max;
    shape->getAabb(o->getInterpolationWorldTransform(), min, max);
    min -= threshold;
    max += threshold;
    out.min.setMin(min);
    out.max.setMax(max);
  }
  out.huge = !o->isStaticObject() && !((out.max - out.min).length2() < kHugeBounds);
  // A rider or an unseen object told the bounds it has changes nothing in the broadphase.
  btBroadphaseProxy* proxy = o->getBroadphaseHandle();
  const bool kept = proxy->m_collisionFilterGroup & (Broadphase::kRiderGroup | Broadphase::kUnseenGroup);
  if (kept && !out.huge && SameCorners(out.min, proxy->m_aabbMin) && SameCorners(out.max, proxy->m_aabbMax)) {
    o->setUserIndex2(o->getUpdateRevisionInternal());
    return;
  }
  out.proxy = proxy;
}

void DynamicsWorld::updateAabbs() {
  const int count = m_collisionObjects.size();
  bounds_.resize(static_cast<size_t>(count));
  PrepareThenApply(
      count, [this](int i) { MakeBounds(i, bounds_[static_cast<size_t>(i)]); },
      [this](int i) {
        const Bounds& b = bounds_[static_cast<size_t>(i)];
        if (!b.proxy) return;
        btCollisionObject* o = m_collisionObjects[i];
        if (b.huge) {
          updateSingleAabb(o);  // Bullet disables the object and says so
          return;
        }
        m_broadphasePairCache->setAabb(b.proxy, b.min, b.max, m_dispatcher1);
        o->setUserIndex2(o->getUpdateRevisionInternal());
      });
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  // A stamp holds for the step it was made with: a new step length makes every body be saved
  // afresh, and those not saved now (asleep) lose theirs.
  const bool sameStep = timeStep == stampStep_;
  stampStep_ = timeStep;
  // Each body reads and writes only its own state (the physics system's bodies have no motion
  // states, whose callbacks would otherwise run on the workers). Bullet looks for kinematic bodies
  // among all objects; the list of moving bodies holds them all, as the physics system puts a body
  // into the world again whenever it changes kind, and it leaves out the thousands of triggers.
  const int count = m_nonStaticRigidBodies.size();
  WorkerPool::Instance().For(count, PassGrain(count), [this, timeStep, sameStep](int begin, int end, int) {
    for (int i = begin; i < end; ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (!body->isKinematicObject()) continue;
      if (body->getActivationState() != ISLAND_SLEEPING)
        SaveKinematic(body, timeStep, sameStep);
      else if (!sameStep)
        body->setUserIndex3(kNoStamp);
    }
  });
}

void DynamicsWorld::SaveKinematic(btRigidBody* body, btScalar timeStep, bool sameStep) {
  // A save that found the body where it was last saved gives the same velocities every time after
  // while nothing about the body is set anew (every setter counts as a revision).
  if (sameStep && body->getUserIndex3() == body->getUpdateRevisionInternal()) return;
  const bool still = body->getWorldTransform() == body->getInterpolationWorldTransform();
  body->saveKinematicState(timeStep);
  body->setUserIndex3(still ? body->getUpdateRevisionInternal() : kNoStamp);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  body->setUserIndex3(kNoStamp);  // it may come back after steps of another length
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
  object->setUserIndex3(kNoStamp);
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::synchronizeMotionStates() {
  if (m_synchronizeAllMotionStates) {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
      if (body && body->getMotionState()) synchronizeSingleMotionState(body);
    }
    return;
  }
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getMotionState() && body->isActive()) synchronizeSingleMotionState(body);
  }
}

}  // namespace engine
