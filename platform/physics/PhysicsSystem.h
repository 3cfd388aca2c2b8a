#pragma once
// The physics layer's part in the frame loop: the Bullet world and the bodies and colliders in it,
// transforms synced both ways, one simulation step per fixed step followed by the contact
// callbacks, and the queries behind Physics.
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Event.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
struct BodySlot;
struct ColliderShape;
struct ColliderSlot;

/// Owner of the physics world.
class PhysicsSystem final : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  /// The engine's physics system, added on first use.
  static PhysicsSystem& Get();

  /// Syncs transforms in, steps the world once by dt, writes dynamic bodies back, calls callbacks.
  void FixedStep(float dt) override;
  /// Forgets every body and collider and starts a fresh world with default settings.
  void Reset() override;

  /// Puts a collider into the world.
  void AddCollider(Collider* c);
  /// Takes a collider out; with notify, what it touched gets exit callbacks.
  void RemoveCollider(Collider* c, bool notify);
  /// Rebuilds a collider after its configuration changed.
  void RefreshCollider(Collider* c);
  /// Puts a rigid body into the world with the colliders at and below its object.
  void AddBody(Rigidbody* rb);
  /// Takes a rigid body out; its colliders become static or join a body above.
  void RemoveBody(Rigidbody* rb);
  /// Pushes a body's mass, gravity, drag, constraints and detection mode into Bullet.
  void ApplyBodySettings(BodySlot* b);
  /// Switches a body between kinematic and dynamic.
  void SetKinematic(BodySlot* b, bool kinematic);
  /// Pushes the pose of a body's transform now; carryVelocity lets a kinematic body push along.
  void MoveBody(BodySlot* b, bool carryVelocity);
  /// Pushes every transform change made since the last step into the world.
  void SyncTransforms();

  /// Gravity for all bodies.
  const Vector3& gravity() const { return gravity_; }
  /// Changes gravity.
  void SetGravity(const Vector3& g);
  /// Whether queries asking for the global setting report triggers.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  /// Changes that setting.
  void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

  /// The first hit of a ray (see Physics::Raycast); fills hit when given. The colliders of ignore
  /// (a body's solid parts and its riding triggers) are not seen. A ray cast from inside the step (by
  /// an action such as a vehicle) sees bodies where the step has moved them by then. A trigger that
  /// rides a kinematic body and senses moving bodies only is looked for on the layer it had at the
  /// last sync (a layer changed since is taken up by the next one).
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, RaycastHit* hit, const Rigidbody* ignore = nullptr);
  /// Every hit of a sphere sweep into out (see Physics::SphereCastAll).
  int SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
  /// Every collider overlapping a sphere into out (see Physics::OverlapSphere).
  int OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers,
                    std::vector<Collider*>& out);

  /// Called at the end of every step, after its trigger and collision callbacks (see Physics::postStep).
  Event<>& postStep() { return postStep_; }

  /// The Bullet world (for layers built on Bullet, such as the vehicle package).
  btDiscreteDynamicsWorld* dynamicsWorld() const;

 private:
  struct Bullet;

  BodySlot* NearestBody(const Collider* c) const;
  // Puts a collider into a body (null: none), which its component reports as attached.
  static void SetBody(ColliderSlot* s, BodySlot* b);
  void Place(ColliderSlot* s, bool rebuildBody);
  void Unplace(ColliderSlot* s);
  void CreateObject(ColliderSlot* s);
  static bool IsRider(const ColliderSlot* s);
  static int BodyGroup(const BodySlot* b);
  void AddObjectToWorld(ColliderSlot* s);
  void RemoveObjectFromWorld(ColliderSlot* s);
  void CountRiderLayer(ColliderSlot* s, int layer);
  void RebuildBody(BodySlot* b);
  void PlaceParts(BodySlot* b);
  void Sync(bool updateBounds);
  static bool BodyChangedSince(const BodySlot* b, uint64_t since);
  // Finds what a body needs at a sync and, for a move, makes it (safe on a worker: it writes
  // only the body's own slot, parts and Bullet objects); the rest is left in its pending work.
  void PrepareBody(BodySlot* b, uint64_t since);
  void Teleport(BodySlot* b, bool carryVelocity, bool updateBounds);
  // A teleport in two halves: the body's own data (safe on a worker), then the world's.
  void MovePose(BodySlot* b, bool carryVelocity);
  void FinishMove(BodySlot* b, bool updateBounds);
  void SyncOwnObject(ColliderSlot* s, bool updateBounds);
  // A collider's own object brought to its transform in two halves, as a teleport's.
  void MoveOwnObject(ColliderSlot* s);
  void FinishOwnObject(ColliderSlot* s, bool updateBounds);
  void WriteBack();
  bool Accepts(const ColliderSlot* s, int layerMask, QueryTriggerInteraction triggers) const;
  ColliderShape QueryShape(const ColliderSlot* s) const;
  float Reach(const Vector3& origin) const;
  template <typename F>
  static void ForEachSlot(const btCollisionObject* o, F&& f);
  template <typename F>
  static void ForEachSlot(const std::vector<const btCollisionObject*>& objects, F&& f);
  template <typename F>
  void ForEachCandidate(const Vector3& min, const Vector3& max, F&& f);

  std::unique_ptr<Bullet> bullet_;
  std::vector<std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<BodySlot>> bodies_;
  ContactTracker contacts_;
  std::vector<const btCollisionObject*> candidates_;
  // Riding triggers (see Broadphase) per layer, as of their last sync, and the layers with any.
  std::array<int, LayerMask::kLayerCount> riderLayerCounts_{};
  int riderLayers_ = 0;
  Vector3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = true;
  bool stepping_ = false;
  uint64_t syncedAt_ = 0;  // the count of transform changes at the last sync
  Event<> postStep_;
};

}  // namespace engine
