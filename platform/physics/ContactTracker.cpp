/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. Update gathers the
 * touching pairs, sorts them, merges them with the previous step's sorted pairs into events, and
 * delivers these only once the new pair list is in place, because callbacks may take colliders out
 * of the world. For a collider that leaves, TakePairs removes its pairs and SendExits reports
 * them, at once or, during delivery, after the current event. The announced flag links the two
 * paths: only pairs whose enter was delivered produce an exit.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/BodySlot.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

// Points farther apart than this do not count as touching (Bullet keeps them a little longer).
constexpr float kContactOffset = 0.01f;

Vector3 StepVelocity(const ColliderSlot* s) { return s->body ? s->body->stepVelocity : Vector3{0, 0, 0}; }

// Calls f on every behaviour of go while go is active and not being destroyed.
template <typename F>
void Broadcast(GameObject* go, F&& f) {
  // Also tested after each callback below, since a callback can deactivate the object and the
  // remaining behaviours must then hear nothing.
  if (!go || go->IsDestroying() || !go->activeInHierarchy()) return;
  const auto& components = go->components();
  for (size_t i = 0; i < components.size(); ++i) {  // a callback may add components
    auto* m = dynamic_cast<MonoBehaviour*>(components[i].get());
    if (!m || m->IsDestroying()) continue;
    Guarded([&] { f(m); }, [&] { return "Physics callback of " + go->name; });
    if (!go->activeInHierarchy()) return;
  }
}

}  // namespace

// The merge in Update and the binary search in Find both depend on this order. As the trigger flag
// is part of the key, a touching pair that switches between solid and trigger ends as one pair and
// begins as another.
bool ContactTracker::Less(const Pair& x, const Pair& y) {
  if (x.a != y.a) return x.a < y.a;
  if (x.b != y.b) return x.b < y.b;
  return x.trigger < y.trigger;
}

ContactTracker::Pair* ContactTracker::Find(uint64_t a, uint64_t b, bool trigger) {
  Pair key;
  key.a = a;
  key.b = b;
  key.trigger = trigger;
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, Less);
  // lower_bound gives the first pair not below the key, which may be a larger one, so equality
  // still has to be checked.
  return it != pairs_.end() && !Less(key, *it) ? &*it : nullptr;
}

void ContactTracker::Update(btCollisionDispatcher* dispatcher) {
  touches_.clear();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    bool touching = false;
    // One point closer than the offset is enough; a manifold whose points are all farther apart
    // counts as no touch.
    for (int j = 0; j < n && !touching; ++j) touching = m->getContactPoint(j).getDistance() < kContactOffset;
    if (!touching) continue;
    const btManifoldPoint& p = m->getContactPoint(0);
    ColliderSlot* s0 = ColliderSlot::Of(m->getBody0(), p.m_index0);
    ColliderSlot* s1 = ColliderSlot::Of(m->getBody1(), p.m_index1);
    if (!s0 || !s1 || s0 == s1) continue;
    // Bullet may report the two bodies either way round. Putting the earlier created collider
    // first gives a pair the same key in every step.
    const bool swap = s0->collider->creationOrder() > s1->collider->creationOrder();
    Touch t;
    t.pair.sa = swap ? s1 : s0;
    t.pair.sb = swap ? s0 : s1;
    t.pair.a = t.pair.sa->collider->creationOrder();
    t.pair.b = t.pair.sb->collider->creationOrder();
    t.pair.trigger = s0->collider->isTrigger() || s1->collider->isTrigger();
    t.manifold = m;
    t.aIsBody0 = !swap;
    t.order = i;
    touches_.push_back(t);
  }
  // Manifolds of the same pair end up side by side, and the manifold index breaks ties, so the
  // order of their contact points is fully determined.
  std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
    return Less(x.pair, y.pair) || (!Less(y.pair, x.pair) && x.order < y.order);
  });

  // Merge this step's pairs with the last step's: new ones enter, kept ones stay, missing ones exit.
  events_.clear();
  points_.clear();
  next_.clear();
  auto event = [&](Phase phase, const Pair& p) {
    Event e;
    e.phase = phase;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.ca = p.sa->collider;
    e.cb = p.sb->collider;
    events_.push_back(e);
    return &events_.back();
  };
  // Fills in the event from touches [from, to), which all belong to one pair. Points go into the
  // shared points_ array, and the event keeps only its start and count, so growth of the array
  // does no harm.
  auto addPoints = [&](Event* e, size_t from, size_t to) {
    e->first = static_cast<uint32_t>(points_.size());
    // Seen from a: if a moves at (2, 0, 0) and b is static, this is (-2, 0, 0). Deliver negates it
    // for b.
    e->relativeVelocity = StepVelocity(touches_[from].pair.sb) - StepVelocity(touches_[from].pair.sa);
    // Trigger callbacks receive only the other collider, so no points are gathered.
    if (e->trigger) return;
    for (size_t k = from; k < to; ++k) {
      const Touch& t = touches_[k];
      for (int j = 0; j < t.manifold->getNumContacts(); ++j) {
        const btManifoldPoint& p = t.manifold->getContactPoint(j);
        if (p.getDistance() >= kContactOffset) continue;
        const Vector3 normal = FromBt(p.m_normalWorldOnB);  // points from body 1 towards body 0
        ContactPoint c;
        c.point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
        // The stored normal points from b towards a, whichever of them Bullet had as body 0.
        c.normal = t.aIsBody0 ? normal : -normal;
        c.separation = p.getDistance();
        c.thisCollider = t.pair.sa->collider;
        c.otherCollider = t.pair.sb->collider;
        points_.push_back(c);
      }
    }
    e->count = static_cast<uint32_t>(points_.size()) - e->first;
  };
  size_t i = 0, k = 0;
  while (i < pairs_.size() || k < touches_.size()) {
    // Finds the end of the run of touches sharing one pair: with touches P, P, Q and k = 0, end
    // becomes 2, and both manifolds feed one event.
    size_t end = k;
    while (end < touches_.size() && !Less(touches_[k].pair, touches_[end].pair)) ++end;
    const bool haveOld = i < pairs_.size(), haveNew = k < touches_.size();
    // Both lists are sorted, so an old pair below the next touch cannot appear later among the
    // touches and has ended.
    if (haveOld && (!haveNew || Less(pairs_[i], touches_[k].pair))) {
      const Pair& old = pairs_[i++];
      --old.sa->pairCount;
      --old.sb->pairCount;
      if (old.announced) event(Phase::Exit, old);
      continue;
    }
    Pair p = touches_[k].pair;
    if (haveOld && !Less(touches_[k].pair, pairs_[i])) {
      // A kept pair whose enter was never delivered is raised as an enter again, not as a stay.
      p.announced = pairs_[i].announced;
      addPoints(event(p.announced ? Phase::Stay : Phase::Enter, p), k, end);
      ++i;
    } else {
      ++p.sa->pairCount;
      ++p.sb->pairCount;
      addPoints(event(Phase::Enter, p), k, end);
    }
    next_.push_back(p);
    k = end;
  }
  // Must come before delivery: Deliver looks pairs up in the new list, and TakePairs removes from
  // it when a callback takes a collider out.
  pairs_.swap(next_);

  delivering_ = true;
  for (size_t e = 0; e < events_.size(); ++e) {
    // Exits caused by this event's callbacks go out before the next event, so they follow the
    // event that led to them.
    Deliver(events_[e]);
    FlushExits();
  }
  delivering_ = false;
}

// Forgets pairs and waiting exits without sending any callback.
void ContactTracker::Clear() {
  pairs_.clear();
  pendingExits_.clear();
}

void ContactTracker::FlushExits() {
  while (!pendingExits_.empty()) {
    flushing_.clear();
    // Exit callbacks can queue further exits while this batch is being walked. Swapping keeps the
    // walked list untouched, and the outer loop runs until nothing new has been queued.
    flushing_.swap(pendingExits_);
    for (const PendingExit& p : flushing_)
      if (Collider* leaving = p.leaving.get()) SendExit(leaving, p.leavingBody.get(), p.pair);
  }
}

void ContactTracker::Deliver(const Event& e) {
  Collider* a = e.ca.get();
  Collider* b = e.cb.get();
  if (!a || !b) return;
  if (e.phase == Phase::Enter) {
    // The pair may have ended already: a callback took one of the colliders out of the world.
    Pair* p = Find(e.a, e.b, e.trigger);
    if (!p) return;
    // Set before the callbacks run, so that if one of them removes a collider, TakePairs sees an
    // announced pair and an exit follows.
    p->announced = true;
  } else if (e.phase == Phase::Stay && (!a->slot_ || !b->slot_)) {
    // A stay is dropped once either collider has left the world. Exits are not held to this,
    // because leaving is one of their causes.
    return;
  }
  Rigidbody* bodyA = a->attachedRigidbody();
  Rigidbody* bodyB = b->attachedRigidbody();
  if (e.trigger) {
    SendTrigger(e.phase, a, bodyA, b);
    SendTrigger(e.phase, b, bodyB, a);
    return;
  }
  Describe(forA_, b, bodyB, e.relativeVelocity);
  Describe(forB_, a, bodyA, -e.relativeVelocity);
  for (uint32_t j = e.first; j < e.first + e.count; ++j) {
    ContactPoint c = points_[j];
    forA_.contacts.push_back(c);
    // The second collider gets the same point seen from its side, with the normal reversed and the
    // colliders exchanged.
    c.normal = -c.normal;
    std::swap(c.thisCollider, c.otherCollider);
    forB_.contacts.push_back(c);
  }
  SendCollision(e.phase, a, bodyA, forA_);
  SendCollision(e.phase, b, bodyB, forB_);
}

void ContactTracker::TakePairs(const ColliderSlot* leaving, std::vector<EndedPair>& ended) {
  if (leaving->pairCount == 0) return;
  // Erasing keeps the remaining pairs in order, which Find needs when later events of the same
  // delivery are handled.
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.sa != leaving && p.sb != leaving) return false;
    ColliderSlot* other = p.sa == leaving ? p.sb : p.sa;
    --other->pairCount;
    if (p.announced) ended.push_back({other->collider, p.trigger});
    return true;
  });
}

void ContactTracker::SendExits(Collider* leaving, Rigidbody* leavingBody, const std::vector<EndedPair>& ended) {
  for (const EndedPair& p : ended) {
    // While Update is delivering, the exit waits, so both sides of the current event hear it
    // before the pair is reported as ended.
    if (delivering_)
      pendingExits_.push_back({leaving, leavingBody, p});
    else
      SendExit(leaving, leavingBody, p);
  }
}

// The collider that stays is told first, then the leaving one. Collision exits carry zero velocity
// and no contacts.
void ContactTracker::SendExit(Collider* leaving, Rigidbody* leavingBody, const EndedPair& pair) {
  Collider* other = pair.other.get();
  if (!other) return;
  Rigidbody* otherBody = other->attachedRigidbody();
  if (pair.trigger) {
    SendTrigger(Phase::Exit, other, otherBody, leaving);
    SendTrigger(Phase::Exit, leaving, leavingBody, other);
    return;
  }
  Collision forOther, forLeaving;
  Describe(forOther, leaving, leavingBody, Vector3{0, 0, 0});
  Describe(forLeaving, other, otherBody, Vector3{0, 0, 0});
  SendCollision(Phase::Exit, other, otherBody, forOther);
  SendCollision(Phase::Exit, leaving, leavingBody, forLeaving);
}

void ContactTracker::Describe(Collision& c, Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity) {
  c.collider = other;
  c.rigidbody = otherBody;
  // A collider on a child object is reported as its body's object, the one that moves as a whole.
  c.gameObject = otherBody ? otherBody->gameObject() : other->gameObject();
  c.transform = c.gameObject->transform();
  c.relativeVelocity = relativeVelocity;
  c.contacts.clear();
}

void ContactTracker::SendTrigger(Phase phase, Collider* self, Rigidbody* selfBody, Collider* other) {
  auto call = [&](MonoBehaviour* m) {
    switch (phase) {
      case Phase::Enter: m->OnTriggerEnter(other); break;
      case Phase::Stay: m->OnTriggerStay(other); break;
      case Phase::Exit: m->OnTriggerExit(other); break;
    }
  };
  Broadcast(self->gameObject(), call);
  // The body's object hears of contacts on its child colliders too; the comparison keeps a
  // collider on the body's own object from being told twice.
  if (selfBody && selfBody->gameObject() != self->gameObject()) Broadcast(selfBody->gameObject(), call);
}

void ContactTracker::SendCollision(Phase phase, Collider* self, Rigidbody* selfBody, const Collision& collision) {
  auto call = [&](MonoBehaviour* m) {
    switch (phase) {
      case Phase::Enter: m->OnCollisionEnter(collision); break;
      case Phase::Stay: m->OnCollisionStay(collision); break;
      case Phase::Exit: m->OnCollisionExit(collision); break;
    }
  };
  Broadcast(self->gameObject(), call);
  // Same rule as for triggers: the collider's object first, then the body's object when it is a
  // different one.
  if (selfBody && selfBody->gameObject() != self->gameObject()) Broadcast(selfBody->gameObject(), call);
}

}  // namespace engine
