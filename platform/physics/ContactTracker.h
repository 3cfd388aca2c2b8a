#pragma once
// Which colliders touch, from one physics step to the next, and the enter, stay and exit callbacks
// that follow. Callbacks reach every behaviour of both objects, enabled or not (an inactive object
// receives nothing), and the object holding the rigid body of a child collider as well.
#include "platform/engine/Ref.h"
#include "platform/physics/Collision.h"

#include <cstdint>
#include <vector>

class btCollisionDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct ColliderSlot;

/// Tracks touching collider pairs and delivers their callbacks.
class ContactTracker {
 public:
  /// A contact ended because one of its colliders left the world.
  struct EndedPair {
    /// The collider that stays.
    Ref<Collider> other;
    /// True for a trigger overlap, false for a collision.
    bool trigger = false;
  };

  /// Reads the touching pairs of the step just taken, then calls enter, stay and exit callbacks.
  void Update(btCollisionDispatcher* dispatcher);
  /// Removes every pair of a collider leaving the world whose enter was delivered, into ended.
  void TakePairs(const ColliderSlot* leaving, std::vector<EndedPair>& ended);
  /// Calls the exit callbacks of pairs ended because leaving (of leavingBody) left the world; while
  /// other callbacks are being delivered they follow once the current contact is done.
  void SendExits(Collider* leaving, Rigidbody* leavingBody, const std::vector<EndedPair>& ended);
  /// Forgets every pair.
  void Clear();

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Pair {
    uint64_t a = 0, b = 0;  // creation order of the two colliders, a < b
    bool trigger = false;
    bool announced = false;  // the enter callback was delivered
    ColliderSlot* sa = nullptr;
    ColliderSlot* sb = nullptr;
  };
  struct Touch {
    Pair pair;
    const btPersistentManifold* manifold = nullptr;
    bool aIsBody0 = true;
    int order = 0;
  };
  struct Event {
    Phase phase = Phase::Enter;
    bool trigger = false;
    uint64_t a = 0, b = 0;
    Ref<Collider> ca, cb;
    Vector3 relativeVelocity{0, 0, 0};  // b's velocity minus a's
    uint32_t first = 0, count = 0;      // contact points in points_, from a's side
  };

  struct PendingExit {
    Ref<Collider> leaving;
    Ref<Rigidbody> leavingBody;
    EndedPair pair;
  };

  static bool Less(const Pair& x, const Pair& y);
  static void SendExit(Collider* leaving, Rigidbody* leavingBody, const EndedPair& pair);
  void FlushExits();
  void Deliver(const Event& e);
  Pair* Find(uint64_t a, uint64_t b, bool trigger);
  static void SendTrigger(Phase phase, Collider* self, Rigidbody* selfBody, Collider* other);
  static void SendCollision(Phase phase, Collider* self, Rigidbody* selfBody, const Collision& collision);
  static void Describe(Collision& c, Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity);

  std::vector<Pair> pairs_;  // touching after the last step, sorted by (a, b, trigger)
  std::vector<Pair> next_;
  std::vector<Touch> touches_;
  std::vector<Event> events_;
  std::vector<ContactPoint> points_;
  std::vector<PendingExit> pendingExits_, flushing_;
  bool delivering_ = false;
  Collision forA_, forB_;
};

}  // namespace engine
