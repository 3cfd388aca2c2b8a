#include "platform/physics/Broadphase.h"

namespace engine {

namespace {

// How far a leaf's bounds reach beyond its object's, so that small moves leave the tree alone (as
// Bullet's own trees have it).
constexpr btScalar kMargin = 0.05f;
// The stage of a rider or an unseen proxy: in none of the base's stage lists, which move still
// proxies to the fixed tree.
constexpr int kOwnStage = -1;

// Offers each pair of overlapping leaves to the pair cache, lower id first (as the base does). One
// of the two is always a rider, which meets no static object (the pair filter turns every such
// pair down), so those are not offered at all: the walkers' moves among the scenery stay cheap.
struct PairCollector final : btDbvt::ICollide {
  explicit PairCollector(btDbvtBroadphase& b) : broadphase(b) {}
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    if (a == b) return;
    auto* pa = static_cast<btDbvtProxy*>(a->data);
    auto* pb = static_cast<btDbvtProxy*>(b->data);
    ++broadphase.m_newpairs;  // counted all the same: the base sizes its tidying of pairs by it
    if ((pa->m_collisionFilterGroup | pb->m_collisionFilterGroup) & btBroadphaseProxy::StaticFilter) return;
    if (pa->m_uniqueId > pb->m_uniqueId) btSwap(pa, pb);
    broadphase.m_paircache->addOverlappingPair(pa, pb);
  }
  btDbvtBroadphase& broadphase;
};

// Hands every leaf a query meets to the query's callback.
struct RayLeaves final : btDbvt::ICollide {
  explicit RayLeaves(btBroadphaseRayCallback& c) : callback(c) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
  btBroadphaseRayCallback& callback;
};
struct BoxLeaves final : btDbvt::ICollide {
  explicit BoxLeaves(btBroadphaseAabbCallback& c) : callback(c) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
  btBroadphaseAabbCallback& callback;
};

}  // namespace

void Broadphase::Collide(btDbvt& tree, btDbvtProxy* proxy) {
  PairCollector collector(*this);
  tree.collideTTpersistentStack(tree.m_root, proxy->leaf, collector);
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int group, int mask, btDispatcher* dispatcher) {
  if (!(group & (kRiderGroup | kUnseenGroup))) {
    auto* proxy = static_cast<btDbvtProxy*>(
        btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher));
    Collide(riders_, proxy);
    return proxy;
  }
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabbMin, aabbMax, userPtr, group, mask);
  proxy->stage = kOwnStage;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = nullptr;
  if (group & kUnseenGroup) return proxy;
  proxy->leaf = riders_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
  Collide(m_sets[FIXED_SET], proxy);
  Collide(m_sets[DYNAMIC_SET], proxy);
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
  if (IsUnseen(absproxy)) {
    btAlignedFree(absproxy);
    return;
  }
  if (!IsRider(absproxy)) {
    btDbvtBroadphase::destroyProxy(absproxy, dispatcher);
    return;
  }
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  riders_.remove(proxy->leaf);
  m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
  btAlignedFree(proxy);
  m_needcleanup = true;
}

void Broadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  if (IsUnseen(proxy)) {
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    return;
  }
  if (!IsRider(proxy)) {
    // A proxy the base moves to another leaf, or to the other tree, pairs anew with the riders too.
    const btDbvtNode* leaf = proxy->leaf;
    const btDbvtVolume before = leaf->volume;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    if (proxy->leaf != leaf || NotEqual(before, proxy->leaf->volume)) Collide(riders_, proxy);
    return;
  }
  btDbvtVolume aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
  bool moved = true;
  if (Intersect(proxy->leaf->volume, aabb))
    moved = riders_.update(proxy->leaf, aabb, btVector3(0, 0, 0), kMargin);
  else
    riders_.update(proxy->leaf, aabb);
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  if (!moved) return;
  m_needcleanup = true;
  Collide(m_sets[FIXED_SET], proxy);
  Collide(m_sets[DYNAMIC_SET], proxy);
}

void Broadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
  btDbvtBroadphase::rayTest(from, to, callback, aabbMin, aabbMax);
  RayLeaves leaves(callback);
  riders_.rayTestInternal(riders_.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                          callback.m_lambda_max, aabbMin, aabbMax, rayStack_, leaves);
}

void Broadphase::RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                         bool withRiders) {
  if (withRiders)
    rayTest(from, to, callback);
  else
    btDbvtBroadphase::rayTest(from, to, callback);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
  BoxLeaves leaves(callback);
  riders_.collideTV(riders_.m_root, btDbvtVolume::FromMM(aabbMin, aabbMax), leaves);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  riders_.optimizeIncremental(1);
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
  if (riders_.empty()) return;
  if (m_sets[DYNAMIC_SET].empty() && m_sets[FIXED_SET].empty()) {
    aabbMin = riders_.m_root->volume.Mins();
    aabbMax = riders_.m_root->volume.Maxs();
    return;
  }
  aabbMin.setMin(riders_.m_root->volume.Mins());
  aabbMax.setMax(riders_.m_root->volume.Maxs());
}

void Broadphase::resetPool(btDispatcher* dispatcher) {
  // The base starts its ids again when its trees are empty, which riders' ids would then repeat.
  if (riders_.empty()) btDbvtBroadphase::resetPool(dispatcher);
}

}  // namespace engine
