#include "platform/physics/PhysicsSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BodySlot.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Passes.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFriction = 0.6f;
// Bullet shapes thinner than this misbehave; a plane's collider is a box this thick at least.
constexpr float kMinExtent = 0.005f;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// The body a Bullet object belongs to (its own, or the one a trigger rides with), or null.
const BodySlot* OwnerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObjectTag) return static_cast<const BodySlot*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObjectTag) return static_cast<const ColliderSlot*>(o->getUserPointer())->body;
  return nullptr;
}

// Whether object o can touch anything owned by other (null: a static collider): a body without
// solid parts touches nothing, and a trigger sensing moving bodies only meets dynamic bodies' parts.
bool Meets(const btCollisionObject* o, const BodySlot* other) {
  if (o->getUserIndex() == kBodyObjectTag) return !static_cast<const BodySlot*>(o->getUserPointer())->solids.empty();
  if (o->getUserIndex() != kColliderObjectTag) return true;
  const Collider* c = static_cast<const ColliderSlot*>(o->getUserPointer())->collider;
  return !c->isTrigger() || !c->sensesMovingBodiesOnly() || (other && !other->component->isKinematic());
}

// Keeps static objects from pairing with each other, a body's parts from pairing among themselves,
// and pairs that can never touch out of the narrow phase. Pairs are judged when their bounds first
// overlap; a body that changes kind is put into the world again, so its pairs are judged anew.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const BodySlot* b0 = OwnerOf(o0);
    const BodySlot* b1 = OwnerOf(o1);
    return (!b0 || b0 != b1) && Meets(o0, b1) && Meets(o1, b0);
  }
};

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
  const float r = std::max(s.radius, kMinExtent);
  switch (s.kind) {
    case ShapeKind::Box: return std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vector3(kMinExtent))));
    case ShapeKind::Sphere: return std::make_unique<btSphereShape>(r);
    case ShapeKind::Capsule:
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, 2 * s.halfSegment);
      if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, 2 * s.halfSegment);
      return std::make_unique<btCapsuleShape>(r, 2 * s.halfSegment);
  }
  return nullptr;
}

// True when two shapes differ at most in where they are, so one Bullet shape serves both.
bool SameDimensions(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.axis == b.axis && a.halfExtents == b.halfExtents && a.radius == b.radius &&
         a.halfSegment == b.halfSegment;
}

// A body part's shape (made in the body object's frame) where the object is at position and rotation.
ColliderShape Placed(const ColliderShape& built, const Vector3& position, const Quaternion& rotation) {
  ColliderShape s = built;
  s.center = position + rotation * built.center;
  s.rotation = rotation * built.rotation;
  return s;
}

template <typename T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, size_t index) {
  list[index] = std::move(list.back());
  list[index]->index = index;
  list.pop_back();
}

}  // namespace

struct PhysicsSystem::Bullet {
  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  explicit Bullet(const Vector3& gravity) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);  // static objects are updated when they move
    world.setGravity(ToBt(gravity));
  }
};

PhysicsSystem::PhysicsSystem() : bullet_(std::make_unique<Bullet>(gravity_)) { Physics::InstallPrimitiveColliders(); }

PhysicsSystem::~PhysicsSystem() { Reset(); }

PhysicsSystem& PhysicsSystem::Get() {
  static PhysicsSystem* system = Engine::Instance().EnsureSystem<PhysicsSystem>();
  return *system;
}

namespace {
// The system joins the engine when the program starts: primitives made by the first scene get their
// colliders, and the system is never added while the engine walks its systems (as a collider made
// inside a callback would otherwise do).
[[maybe_unused]] const PhysicsSystem& startUp = PhysicsSystem::Get();
}  // namespace

btDiscreteDynamicsWorld* PhysicsSystem::dynamicsWorld() const { return &bullet_->world; }

void PhysicsSystem::Reset() {
  btDiscreteDynamicsWorld& world = bullet_->world;
  for (auto& s : colliders_) {
    if (s->object) world.removeCollisionObject(s->object.get());
    s->collider->slot_ = nullptr;
    s->collider->attached_ = nullptr;
  }
  riderLayerCounts_.fill(0);
  riderLayers_ = 0;
  for (auto& b : bodies_) {
    if (b->body->getWorldArrayIndex() >= 0) world.removeRigidBody(b->body.get());
    b->component->slot_ = nullptr;
  }
  bodies_.clear();
  colliders_.clear();
  contacts_.Clear();
  postStep_.RemoveAllListeners();
  gravity_ = Vector3{0, -9.81f, 0};
  queriesHitTriggers_ = true;
  bullet_ = std::make_unique<Bullet>(gravity_);
}

// ---- registration ----

BodySlot* PhysicsSystem::NearestBody(const Collider* c) const {
  for (const Transform* t = c->transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->slot_) return rb->slot_;
  return nullptr;
}

void PhysicsSystem::AddCollider(Collider* c) {
  if (c->slot_) return;
  auto slot = std::make_unique<ColliderSlot>();
  ColliderSlot* s = slot.get();
  s->collider = c;
  s->index = colliders_.size();
  c->slot_ = s;
  colliders_.push_back(std::move(slot));
  Place(s, true);
}

void PhysicsSystem::RemoveCollider(Collider* c, bool notify) {
  ColliderSlot* s = c->slot_;
  if (!s) return;
  std::vector<ContactTracker::EndedPair> ended;
  contacts_.TakePairs(s, ended);
  Rigidbody* body = s->attachedBody();
  Unplace(s);
  c->slot_ = nullptr;
  c->attached_ = nullptr;
  SwapRemove(colliders_, s->index);
  if (notify && !ended.empty()) contacts_.SendExits(c, body, ended);
}

void PhysicsSystem::RefreshCollider(Collider* c) {
  if (!c->slot_) return;
  Unplace(c->slot_);
  Place(c->slot_, true);
}

void PhysicsSystem::SetBody(ColliderSlot* s, BodySlot* b) {
  s->body = b;
  s->collider->attached_ = b ? b->component : nullptr;
}

void PhysicsSystem::Place(ColliderSlot* s, bool rebuildBody) {
  const Collider* c = s->collider;
  const Transform* t = c->transform();
  s->parentSeen = t->parent();
  s->rootSeen = t->root();
  BodySlot* b = NearestBody(c);
  SetBody(s, b);
  if (b && !c->isTrigger()) {
    b->solids.push_back(s);
    if (rebuildBody) RebuildBody(b);
    return;
  }
  if (b) b->triggers.push_back(s);
  CreateObject(s);
}

void PhysicsSystem::Unplace(ColliderSlot* s) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  if (s->object) {
    RemoveObjectFromWorld(s);
    s->object.reset();
  }
  if (BodySlot* b = s->body) {
    auto it = std::find(b->solids.begin(), b->solids.end(), s);
    if (it != b->solids.end()) {
      if (b->body->getWorldArrayIndex() >= 0) world.removeRigidBody(b->body.get());
      b->solids.erase(it);
      SetBody(s, nullptr);
      RebuildBody(b);
    } else {
      std::erase(b->triggers, s);
    }
  }
  SetBody(s, nullptr);
  s->shape.reset();
}

void PhysicsSystem::CreateObject(ColliderSlot* s) {
  s->built = s->world = s->collider->worldShape();
  s->shape = MakeShape(s->built);
  s->object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = s->object.get();
  o->setCollisionShape(s->shape.get());
  o->setWorldTransform(ToBt(s->built.center, s->built.rotation));
  o->setUserPointer(s);
  o->setUserIndex(kColliderObjectTag);
  o->setFriction(kFriction);
  int flags = s->collider->isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (s->body) {
    // A trigger riding with a body moves with it, so it pairs with static colliders.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    o->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  o->setCollisionFlags(flags);
  AddObjectToWorld(s);
}

bool PhysicsSystem::IsRider(const ColliderSlot* s) {
  const Collider* c = s->collider;
  return s->body && c->isTrigger() && c->sensesMovingBodiesOnly() && s->body->component->isKinematic_;
}

void PhysicsSystem::AddObjectToWorld(ColliderSlot* s) {
  if (!s->body) {
    bullet_->world.addCollisionObject(s->object.get(), kStaticGroup, kStaticMask);
    return;
  }
  const bool rider = IsRider(s);
  bullet_->world.addCollisionObject(s->object.get(), kDynamicGroup | (rider ? Broadphase::kRiderGroup : 0),
                                    kDynamicMask);
  if (rider) CountRiderLayer(s, s->collider->gameObject()->layer);
}

void PhysicsSystem::RemoveObjectFromWorld(ColliderSlot* s) {
  bullet_->world.removeCollisionObject(s->object.get());
  CountRiderLayer(s, -1);
}

void PhysicsSystem::CountRiderLayer(ColliderSlot* s, int layer) {
  if (s->riderLayer == layer) return;
  auto count = [this](int l, int change) {
    if (l < 0 || l >= LayerMask::kLayerCount) return;
    int& n = riderLayerCounts_[static_cast<size_t>(l)];
    n += change;
    if (n > 0)
      riderLayers_ |= LayerMask::BitOf(l);
    else
      riderLayers_ &= ~LayerMask::BitOf(l);
  };
  count(s->riderLayer, -1);
  count(layer, 1);
  s->riderLayer = layer;
}

int PhysicsSystem::BodyGroup(const BodySlot* b) {
  return kDynamicGroup | (b->solids.empty() ? Broadphase::kUnseenGroup : 0);
}

void PhysicsSystem::AddBody(Rigidbody* rb) {
  if (rb->slot_) return;
  auto slot = std::make_unique<BodySlot>();
  BodySlot* b = slot.get();
  b->component = rb;
  b->index = bodies_.size();
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, nullptr);
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserPointer(b);
  b->body->setUserIndex(kBodyObjectTag);
  rb->slot_ = b;
  bodies_.push_back(std::move(slot));

  // Colliders at and below the body's object that now find it nearest move into it.
  std::vector<ColliderSlot*> moving;
  for (Collider* c : rb->GetComponentsInChildren<Collider>())
    if (c->slot_ && NearestBody(c) == b) moving.push_back(c->slot_);
  for (ColliderSlot* s : moving) Unplace(s);
  for (ColliderSlot* s : moving) Place(s, false);
  RebuildBody(b);
  if (!rb->isKinematic_) {
    b->body->setLinearVelocity(ToBt(rb->velocity_));
    b->body->setAngularVelocity(ToBt(rb->angularVelocity_));
  }
  rb->velocity_ = rb->angularVelocity_ = Vector3{0, 0, 0};
}

void PhysicsSystem::RemoveBody(Rigidbody* rb) {
  BodySlot* b = rb->slot_;
  if (!b) return;
  btDiscreteDynamicsWorld& world = bullet_->world;
  rb->velocity_ = FromBt(b->body->getLinearVelocity());
  rb->angularVelocity_ = FromBt(b->body->getAngularVelocity());
  if (b->body->getWorldArrayIndex() >= 0) world.removeRigidBody(b->body.get());
  std::vector<ColliderSlot*> parts = b->solids;
  parts.insert(parts.end(), b->triggers.begin(), b->triggers.end());
  for (ColliderSlot* s : parts) {
    if (s->object) RemoveObjectFromWorld(s);
    s->object.reset();
    SetBody(s, nullptr);
  }
  rb->slot_ = nullptr;
  SwapRemove(bodies_, b->index);  // the compound goes before the child shapes it points to
  for (ColliderSlot* s : parts) {
    s->shape.reset();
    Place(s, true);
  }
}

void PhysicsSystem::RebuildBody(BodySlot* b) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  btRigidBody* body = b->body.get();
  if (body->getWorldArrayIndex() >= 0) world.removeRigidBody(body);
  const Transform* t = b->component->transform();
  const Vector3 position = t->position();
  const Quaternion rotation = t->rotation();

  // Child shapes in the body's frame; the centre of mass is their volume-weighted centre.
  b->compound.reset();
  Vector3 com{0, 0, 0};
  float total = 0;
  for (ColliderSlot* s : b->solids) {
    s->built = s->collider->ShapeIn(t);
    s->shape = MakeShape(s->built);
    const float w = std::max(s->built.Volume(), 1e-6f);
    com += s->built.center * w;
    total += w;
  }
  if (total > 0) com /= total;
  btCollisionShape* shape = nullptr;
  if (b->solids.empty()) {
    if (!b->empty) b->empty = std::make_unique<btCompoundShape>();
    shape = b->empty.get();
    com = Vector3{0, 0, 0};
  } else if (b->solids.size() == 1 && b->solids[0]->collider->gameObject() == b->component->gameObject()) {
    com = b->solids[0]->built.center;
    shape = b->solids[0]->shape.get();
  } else {
    b->compound = std::make_unique<btCompoundShape>();
    for (ColliderSlot* s : b->solids)
      b->compound->addChildShape(ToBt(s->built.center - com, s->built.rotation), s->shape.get());
    shape = b->compound.get();
  }
  b->centerOfMass = com;
  body->setCollisionShape(shape);
  ApplyBodySettings(b);
  const btTransform pose = ToBt(position + rotation * com, rotation);
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  world.addRigidBody(body, BodyGroup(b), kDynamicMask);
  b->lastPosition = position;
  b->lastRotation = rotation;
  PlaceParts(b);
}

void PhysicsSystem::PlaceParts(BodySlot* b) {
  for (ColliderSlot* s : b->solids) s->world = Placed(s->built, b->lastPosition, b->lastRotation);
}

// ---- body settings ----

void PhysicsSystem::ApplyBodySettings(BodySlot* b) {
  const Rigidbody* rb = b->component;
  btRigidBody* body = b->body.get();
  const int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb->isKinematic_) {
    body->setMassProps(0, btVector3(0, 0, 0));
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(rb->mass_, 1e-7f);
    btVector3 inertia(0, 0, 0);
    body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->setCollisionFlags(flags);  // setMassProps marks a zero mass static; bodies never are
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
  }
  body->updateInertiaTensor();
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(rb->useGravity_ && !rb->isKinematic_ ? ToBt(gravity_) : btVector3(0, 0, 0));
  // Drag removes that share of velocity per second, as a continuous decay.
  body->setDamping(Mathf::Clamp01(1.0f - std::exp(-std::max(rb->drag_, 0.0f))),
                   Mathf::Clamp01(1.0f - std::exp(-std::max(rb->angularDrag_, 0.0f))));
  const int c = static_cast<int>(rb->constraints_);
  auto free = [c](RigidbodyConstraints bit) { return (c & static_cast<int>(bit)) ? 0.0f : 1.0f; };
  body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                  free(RigidbodyConstraints::FreezePositionZ)));
  body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                   free(RigidbodyConstraints::FreezeRotationZ)));
  if (rb->detection_ == CollisionDetectionMode::Discrete) {
    body->setCcdMotionThreshold(0);
    body->setCcdSweptSphereRadius(0);
  } else {
    btVector3 center;
    btScalar radius = 0;
    body->getCollisionShape()->getBoundingSphere(center, radius);
    body->setCcdMotionThreshold(radius * 0.5f);
    body->setCcdSweptSphereRadius(radius * 0.2f);
  }
  body->setFriction(kFriction);
}

void PhysicsSystem::SetKinematic(BodySlot* b, bool kinematic) {
  Rigidbody* rb = b->component;
  btRigidBody* body = b->body.get();
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->clearForces();
  ApplyBodySettings(b);
  if (!kinematic) {
    body->setLinearVelocity(ToBt(rb->velocity_));
    body->setAngularVelocity(ToBt(rb->angularVelocity_));
  }
  rb->velocity_ = rb->angularVelocity_ = Vector3{0, 0, 0};
  body->setInterpolationWorldTransform(body->getWorldTransform());
  body->setInterpolationLinearVelocity(body->getLinearVelocity());
  body->setInterpolationAngularVelocity(body->getAngularVelocity());
  // Triggers sensing moving bodies only pair with it, or stop, by its new kind.
  btDiscreteDynamicsWorld& world = bullet_->world;
  if (body->getWorldArrayIndex() >= 0) {
    world.removeRigidBody(body);
    world.addRigidBody(body, BodyGroup(b), kDynamicMask);
  }
  for (ColliderSlot* s : b->triggers) {
    RemoveObjectFromWorld(s);
    AddObjectToWorld(s);
  }
}

void PhysicsSystem::MoveBody(BodySlot* b, bool carryVelocity) { Teleport(b, carryVelocity, true); }

void PhysicsSystem::Teleport(BodySlot* b, bool carryVelocity, bool updateBounds) {
  MovePose(b, carryVelocity);
  FinishMove(b, updateBounds);
}

void PhysicsSystem::MovePose(BodySlot* b, bool carryVelocity) {
  btRigidBody* body = b->body.get();
  const Transform* t = b->component->transform();
  b->lastPosition = t->position();
  b->lastRotation = t->rotation();
  const btTransform pose = ToBt(b->lastPosition + b->lastRotation * b->centerOfMass, b->lastRotation);
  body->setWorldTransform(pose);
  if (!carryVelocity || !b->component->isKinematic_) body->setInterpolationWorldTransform(pose);
  if (!b->component->isKinematic_) body->activate(true);
  PlaceParts(b);
  for (ColliderSlot* s : b->triggers) MoveOwnObject(s);
}

void PhysicsSystem::FinishMove(BodySlot* b, bool updateBounds) {
  if (updateBounds) bullet_->world.updateSingleAabb(b->body.get());  // the step updates the bounds of moving bodies itself
  for (ColliderSlot* s : b->triggers) FinishOwnObject(s, updateBounds);
}

void PhysicsSystem::SetGravity(const Vector3& g) {
  gravity_ = g;
  bullet_->world.setGravity(ToBt(g));
  for (auto& b : bodies_) ApplyBodySettings(b.get());
}

// ---- stepping ----

void PhysicsSystem::SyncTransforms() { Sync(true); }

void PhysicsSystem::Sync(bool updateBounds) {
  // Only a collider whose transform, or one above it, changed since the last sync can have moved,
  // changed parent or changed scale. What each collider and body needs is found in parallel
  // passes, which also move the bodies and their riding triggers (each pass item writes only its
  // own slot and Bullet objects); what touches the world's shared structures follows serially, in
  // the lists' order.
  const uint64_t since = syncedAt_;
  syncedAt_ = Transform::changes();
  // A collider whose object moved to another parent may belong to another body now.
  // A rider's layer, which rays read to leave the riders out, is taken up here too.
  PrepareThenApply(
      static_cast<int>(colliders_.size()),
      [this, since](int i) {
        ColliderSlot* s = colliders_[static_cast<size_t>(i)].get();
        s->moved = s->collider->transform()->ChangedSince(since);
        s->layerSeen = s->collider->gameObject()->layer;
      },
      [this](int i) {
        ColliderSlot* s = colliders_[static_cast<size_t>(i)].get();
        if (s->riderLayer >= 0) CountRiderLayer(s, s->layerSeen);
        if (!s->moved) return;
        const Transform* t = s->collider->transform();
        if (t->parent() != s->parentSeen || t->root() != s->rootSeen) {
          Unplace(s);
          Place(s, true);
        }
      });
  PrepareThenApply(
      static_cast<int>(bodies_.size()), [this, since](int i) { PrepareBody(bodies_[static_cast<size_t>(i)].get(), since); },
      [this, updateBounds](int i) {
        BodySlot* b = bodies_[static_cast<size_t>(i)].get();
        if (b->pending == BodySlot::Pending::Rebuild) RebuildBody(b);
        if (b->pending == BodySlot::Pending::Moved) FinishMove(b, updateBounds);
        b->pending = BodySlot::Pending::None;
      });
  // Colliders with their own object that no body's move took along: static ones, and triggers
  // moved below their body or riding a rebuilt one.
  for (auto& s : colliders_)
    if (s->object && s->moved) SyncOwnObject(s.get(), updateBounds);
}

bool PhysicsSystem::BodyChangedSince(const BodySlot* b, uint64_t since) {
  if (b->component->transform()->ChangedSince(since)) return true;
  for (const ColliderSlot* s : b->solids)
    if (s->collider->transform()->ChangedSince(since)) return true;
  return false;
}

void PhysicsSystem::PrepareBody(BodySlot* b, uint64_t since) {
  b->pending = BodySlot::Pending::None;
  if (!BodyChangedSince(b, since)) return;
  const Transform* t = b->component->transform();
  // Shapes are compared in the body's frame, made from local values only: world-space floats
  // carry noise that grows with the distance from the origin, and would rebuild moving bodies.
  for (ColliderSlot* s : b->solids) {
    if (!(s->collider->ShapeIn(t) == s->built)) {
      b->pending = BodySlot::Pending::Rebuild;
      return;
    }
  }
  if (t->position() == b->lastPosition && t->rotation() == b->lastRotation) return;
  // Moved by its transform: a teleport, for kinematic and dynamic bodies alike. It takes its
  // riding triggers along, which then need no sync of their own.
  MovePose(b, false);
  for (ColliderSlot* s : b->triggers) s->moved = false;
  b->pending = BodySlot::Pending::Moved;
}

void PhysicsSystem::SyncOwnObject(ColliderSlot* s, bool updateBounds) {
  MoveOwnObject(s);
  FinishOwnObject(s, updateBounds);
}

void PhysicsSystem::MoveOwnObject(ColliderSlot* s) {
  s->pending = ColliderSlot::Pending::None;
  const ColliderShape shape = s->collider->worldShape();
  if (shape == s->built) return;
  s->world = shape;
  if (!SameDimensions(shape, s->built)) {
    s->pending = ColliderSlot::Pending::Reshape;
    return;
  }
  s->object->setWorldTransform(ToBt(shape.center, shape.rotation));
  s->built = shape;
  s->pending = ColliderSlot::Pending::Bounds;
}

void PhysicsSystem::FinishOwnObject(ColliderSlot* s, bool updateBounds) {
  btCollisionObject* o = s->object.get();
  if (s->pending == ColliderSlot::Pending::Reshape) {
    RemoveObjectFromWorld(s);
    s->shape = MakeShape(s->world);
    o->setCollisionShape(s->shape.get());
    o->setWorldTransform(ToBt(s->world.center, s->world.rotation));
    AddObjectToWorld(s);
    s->built = s->world;
  } else if (s->pending == ColliderSlot::Pending::Bounds && (updateBounds || !s->body)) {
    // A trigger riding a body is kept active, so the step updates its bounds itself.
    bullet_->world.updateSingleAabb(o);
  }
  s->pending = ColliderSlot::Pending::None;
}

void PhysicsSystem::WriteBack() {
  for (auto& slot : bodies_) {
    BodySlot* b = slot.get();
    const btRigidBody* body = b->body.get();
    if (b->component->isKinematic_ || !body->isActive()) continue;
    const btTransform& pose = body->getWorldTransform();
    const Quaternion rotation = FromBt(pose.getRotation());
    Transform* t = b->component->transform();
    t->SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * b->centerOfMass, rotation);
    b->lastPosition = t->position();
    b->lastRotation = t->rotation();
    PlaceParts(b);
    for (ColliderSlot* s : b->triggers) SyncOwnObject(s, true);
  }
}

void PhysicsSystem::FixedStep(float dt) {
  Sync(false);
  for (auto& b : bodies_)
    if (!b->component->isKinematic_) b->stepVelocity = FromBt(b->body->getLinearVelocity());
  stepping_ = true;
  bullet_->world.stepSimulation(dt, 0, dt);
  stepping_ = false;
  for (auto& b : bodies_)
    if (b->component->isKinematic_) b->stepVelocity = FromBt(b->body->getLinearVelocity());
  WriteBack();
  contacts_.Update(&bullet_->dispatcher);
  Guarded([&] { postStep_.Invoke(); }, [] { return std::string("Physics post-step listener"); });
}

// ---- queries ----

bool PhysicsSystem::Accepts(const ColliderSlot* s, int layerMask, QueryTriggerInteraction triggers) const {
  if (!(layerMask & LayerMask::BitOf(s->collider->gameObject()->layer))) return false;
  if (!s->collider->isTrigger()) return true;
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
}

float PhysicsSystem::Reach(const Vector3& origin) const {
  btVector3 min, max;
  bullet_->broadphase.getBroadphaseAabb(min, max);
  const Vector3 centre = FromBt((min + max) * 0.5f);
  return Vec3::Distance(origin, centre) + (max - min).length() * 0.5f + 1.0f;
}

template <typename F>
void PhysicsSystem::ForEachSlot(const btCollisionObject* o, F&& f) {
  if (o->getUserIndex() == kBodyObjectTag) {
    for (ColliderSlot* s : static_cast<const BodySlot*>(o->getUserPointer())->solids) f(s);
  } else if (o->getUserIndex() == kColliderObjectTag) {
    f(static_cast<ColliderSlot*>(o->getUserPointer()));
  }
}

template <typename F>
void PhysicsSystem::ForEachSlot(const std::vector<const btCollisionObject*>& objects, F&& f) {
  for (const btCollisionObject* o : objects) ForEachSlot(o, f);
}

template <typename F>
void PhysicsSystem::ForEachCandidate(const Vector3& min, const Vector3& max, F&& f) {
  struct Collect final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* proxy) override {
      out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } collect;
  collect.out = &candidates_;
  candidates_.clear();
  bullet_->broadphase.aabbTest(ToBt(min), ToBt(max), collect);
  ForEachSlot(candidates_, f);
}

// What queries test: where the last sync or step put a collider; while the step runs, a body's solid
// part where Bullet has moved the body by then (for actions that query from inside the step).
ColliderShape PhysicsSystem::QueryShape(const ColliderSlot* s) const {
  if (!stepping_ || s->object) return s->world;
  const btTransform& pose = s->body->body->getWorldTransform();
  const Quaternion rotation = FromBt(pose.getRotation());
  return Placed(s->built, FromBt(pose.getOrigin()) - rotation * s->body->centerOfMass, rotation);
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers, RaycastHit* hit, const Rigidbody* ignore) {
  const Vector3 dir = Vec3::Normalized(direction);
  const float length = std::min(maxDistance, Reach(origin));
  if (Vec3::SqrMagnitude(dir) == 0 || !(length > 0)) return false;
  // Bullet's broadphase finds the colliders along the ray; each is then intersected exactly (Bullet's
  // iterative ray test loses precision against large boxes such as grounds).
  struct Along final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* proxy) override {
      out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } along;
  along.out = &candidates_;
  candidates_.clear();
  for (int i = 0; i < 3; ++i) {
    along.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
    along.m_signs[i] = along.m_rayDirectionInverse[i] < 0;
  }
  along.m_lambda_max = length;
  // Riders are all triggers: a ray that takes neither triggers nor their layers leaves their tree out.
  const bool triggersHit = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  bullet_->broadphase.RayTest(ToBt(origin), ToBt(origin + dir * length), along,
                              triggersHit && (riderLayers_ & layerMask) != 0);

  const ColliderSlot* best = nullptr;
  float nearest = length;
  Vector3 normal{0, 0, 0};
  const BodySlot* ignored = ignore ? ignore->slot_ : nullptr;
  ForEachSlot(candidates_, [&](const ColliderSlot* s) {
    if ((ignored && s->body == ignored) || !Accepts(s, layerMask, triggers)) return;
    float t0 = 0, t1 = 0;
    Vector3 n;
    // Colliders the ray starts inside are not hit.
    if (!QueryShape(s).LineInterval(origin, dir, t0, t1, &n) || t0 <= 0 ||
        t0 > nearest || (best && t0 == nearest && s->collider->creationOrder() > best->collider->creationOrder()))
      return;
    best = s;
    nearest = t0;
    normal = n;
  });
  if (!best) return false;
  if (hit) {
    hit->distance = nearest;
    hit->point = origin + dir * nearest;
    hit->normal = normal;
    hit->collider = best->collider;
  }
  return true;
}

int PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  const Vector3 dir = Vec3::Normalized(direction);
  radius = std::max(radius, 1e-4f);
  const float length = std::min(maxDistance, Reach(origin) + radius);
  if (Vec3::SqrMagnitude(dir) == 0 || !(length >= 0)) return 0;

  // Colliders the sphere overlaps where it starts are hit at distance 0.
  ForEachCandidate(origin - Vector3(radius), origin + Vector3(radius), [&](const ColliderSlot* s) {
    if (!Accepts(s, layerMask, triggers) || !QueryShape(s).OverlapsSphere(origin, radius)) return;
    RaycastHit h;
    h.normal = -dir;
    h.collider = s->collider;
    out.push_back(h);
  });
  auto byOrder = [](const RaycastHit& a, const RaycastHit& b) { return a.collider->creationOrder() < b.collider->creationOrder(); };
  std::sort(out.begin(), out.end(), byOrder);
  const size_t starts = out.size();
  if (!(length > 0)) return static_cast<int>(out.size());

  // Then the sweep: every other collider once, at the distance where the sphere first touches it.
  struct All final : btCollisionWorld::ConvexResultCallback {
    const PhysicsSystem* system;
    std::vector<RaycastHit>* out;
    size_t starts;
    float length;
    int mask;
    QueryTriggerInteraction triggers;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!ConvexResultCallback::needsCollision(proxy)) return false;
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Objects none of whose colliders the query accepts need no sweep (as the ground under a
      // sweep for walkers only).
      bool wanted = false;
      ForEachSlot(o, [&](const ColliderSlot* part) { wanted = wanted || system->Accepts(part, mask, triggers); });
      if (!wanted) return false;
      // Single colliders already hit at the start need no sweep.
      const ColliderSlot* s = ColliderSlot::SingleOf(o);
      for (size_t i = 0; s && i < starts; ++i)
        if ((*out)[i].collider == s->collider) return false;
      return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderSlot* s = ColliderSlot::Of(r.m_hitCollisionObject, child);
      if (!s || !system->Accepts(s, mask, triggers)) return m_closestHitFraction;
      RaycastHit h;
      h.point = FromBt(r.m_hitPointLocal);
      h.normal = Vec3::Normalized(FromBt(normalInWorldSpace ? r.m_hitNormalLocal
                                                            : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                                  r.m_hitNormalLocal));
      h.distance = r.m_hitFraction * length;
      h.collider = s->collider;
      for (size_t i = 0; i < out->size(); ++i) {
        RaycastHit& seen = (*out)[i];
        if (seen.collider != s->collider) continue;
        if (i >= starts && h.distance < seen.distance) seen = h;
        return m_closestHitFraction;
      }
      out->push_back(h);
      return m_closestHitFraction;  // left at 1, so every collider on the way is reported
    }
  } cb;
  cb.system = this;
  cb.out = &out;
  cb.starts = starts;
  cb.length = length;
  cb.mask = layerMask;
  cb.triggers = triggers;
  btSphereShape sphere(radius);
  bullet_->world.convexSweepTest(&sphere, ToBt(origin, Quat::Identity()), ToBt(origin + dir * length, Quat::Identity()), cb);
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(starts), out.end(), [&](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance || (a.distance == b.distance && byOrder(a, b));
  });
  return static_cast<int>(out.size());
}

int PhysicsSystem::OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers,
                                 std::vector<Collider*>& out) {
  out.clear();
  ForEachCandidate(position - Vector3(radius), position + Vector3(radius), [&](const ColliderSlot* s) {
    if (Accepts(s, layerMask, triggers) && QueryShape(s).OverlapsSphere(position, radius)) out.push_back(s->collider);
  });
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
  return static_cast<int>(out.size());
}

}  // namespace engine
