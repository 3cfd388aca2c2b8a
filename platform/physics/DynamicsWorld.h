#pragma once
// Bullet's discrete dynamics world with the per-object passes of its step run on the worker pool.
// With thousands of walkers every step saves the kinematic state of each kinematic body and makes
// the bounds of each active object, one object at a time; both are per-object work. Here the
// kinematic states are saved in a parallel pass, and the bounds are made in a parallel pass and
// then handed to the broadphase (whose trees are not thread-safe) in the world's order. Objects of
// the riders' tree and unseen objects whose bounds are the ones the broadphase holds, for which
// it would do nothing, are left out; those not moved since their bounds were made (a walker
// standing still) are passed over without making them at all, as are kinematic bodies whose last
// save found them unmoved and which have not been touched since. Each object's results are those of
// Bullet's own passes, bit for bit, with any number of threads.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

/// The physics system's Bullet world.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  /// A world over Bullet's parts, as btDiscreteDynamicsWorld's.
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

  /// The bounds of every active object (of every object when forced), made in parallel.
  void updateAabbs() override;
  /// Takes a body out, forgetting its kinematic save.
  void removeRigidBody(btRigidBody* body) override;
  /// Takes an object out, forgetting its kinematic save.
  void removeCollisionObject(btCollisionObject* object) override;

 protected:
  /// Each awake kinematic body's velocity from its move since the last step, in parallel.
  void saveKinematicState(btScalar timeStep) override;
  /// Only bodies with a motion state have one to write; the others are passed over.
  void synchronizeMotionStates() override;

 private:
  // What the parallel pass made of one object's bounds, with all the serial pass needs of it.
  struct Bounds {
    btVector3 min;
    btVector3 max;
    btBroadphaseProxy* proxy = nullptr;  // the broadphase is told when set
    bool huge = false;                   // too large for a moving object: Bullet's own pass deals with it
  };
  // Makes object index's bounds, or leaves out.proxy null when the broadphase needs none.
  void MakeBounds(int index, Bounds& out);
  // Whether an object's bounds are sure to be those the broadphase holds: a rider or an unseen
  // object, not moved by Bullet, whose revision is the one stored (in its second user index) when
  // they were last made.
  static bool Settled(const btCollisionObject* o);
  // Saves one kinematic body's state, or leaves it when saving it again would change nothing: it
  // was found unmoved at its last save, made with this step, and its revision is the one stamped
  // then (in its third user index).
  static void SaveKinematic(btRigidBody* body, btScalar timeStep, bool sameStep);

  std::vector<Bounds> bounds_;  // one per collision object, reused each step
  btScalar stampStep_ = 0;      // the step length of the last kinematic saves
};

}  // namespace engine
