#pragma once
// Bullet's dynamic-tree broadphase with the riders in a tree of their own. A rider is an object that
// can pair with moving dynamic bodies only: a trigger carried by a kinematic body that senses moving
// bodies only (a walking pedestrian's capsule). Thousands of them move every step, and in the shared
// tree every ray and box query would descend among them. Here they pair with everything in the
// other trees as before (the pair filter still judges each pair), but a ray may leave their tree out:
// a ray for what is not a rider walks only the trees of the scenery and the bodies. Objects that
// can pair with nothing and that no query can hit (a body without solid parts, such as the one a
// pedestrian's trigger rides) are in no tree at all. Collision-filter groups tell the kinds apart.
#include <btBulletCollisionCommon.h>

namespace engine {

/// The physics world's broadphase.
class Broadphase final : public btDbvtBroadphase {
 public:
  /// Collision-filter group bit of riders.
  static constexpr int kRiderGroup = 1 << 6;
  /// Collision-filter group bit of objects that meet nothing and are never hit.
  static constexpr int kUnseenGroup = 1 << 7;

  Broadphase() = default;
  ~Broadphase() override = default;

  /// The ray test of every tree (convex sweeps use it).
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  /// The same, leaving the riders out unless withRiders.
  void RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback, bool withRiders);

  /// Files a new object in the tree its group says and pairs it with the trees it can meet.
  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int group, int mask, btDispatcher* dispatcher) override;
  /// Takes an object out of its tree, with its pairs.
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  /// Moves an object's leaf; one that left its leaf's bounds pairs anew with the trees it can meet.
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  /// Every object of every tree whose bounds overlap the box.
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  /// Once per step: tidies the riders' tree, then the base's trees and pairs.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  /// The bounds of every tree's objects.
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  /// Starts the base's ids again only when no rider holds one.
  void resetPool(btDispatcher* dispatcher) override;

  /// Riders in their tree.
  int riders() const { return riders_.m_leaves; }

 private:
  static bool IsRider(const btBroadphaseProxy* p) { return (p->m_collisionFilterGroup & kRiderGroup) != 0; }
  static bool IsUnseen(const btBroadphaseProxy* p) { return (p->m_collisionFilterGroup & kUnseenGroup) != 0; }
  // Offers the pairs of leaf (of one tree) with every leaf of tree whose bounds overlap it.
  void Collide(btDbvt& tree, btDbvtProxy* proxy);

  btDbvt riders_;
  btAlignedObjectArray<const btDbvtNode*> rayStack_;
};

}  // namespace engine
