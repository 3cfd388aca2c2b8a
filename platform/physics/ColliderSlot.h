#pragma once
// The physics world's record of one collider in it (internal to the physics layer).
#include "platform/physics/ColliderShape.h"

#include <cstddef>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class Rigidbody;
class Transform;
struct BodySlot;

/// User index of a Bullet object made for a ColliderSlot (its user pointer is the slot).
inline constexpr int kColliderObjectTag = 2;

/// One collider in the physics world.
struct ColliderSlot {
  /// What moving its own object left for the world's serial part: its bounds, or a new shape.
  enum class Pending : unsigned char { None, Bounds, Reshape };

  /// The component.
  Collider* collider = nullptr;
  /// The body it belongs to (as a solid part or as a trigger riding along), or null when static.
  BodySlot* body = nullptr;
  /// Its Bullet shape.
  std::unique_ptr<btCollisionShape> shape;
  /// Its own Bullet object: static colliders and triggers have one, a body's solid parts do not.
  std::unique_ptr<btCollisionObject> object;
  /// Its geometry in the world as of the last sync or step; queries test against it.
  ColliderShape world;
  /// The geometry its Bullet shape was made for: in the world for a collider with its own object,
  /// in the body object's frame for a body's solid part (see Collider::ShapeIn).
  ColliderShape built;
  /// Parent and root of its transform when it last chose a body.
  const Transform* parentSeen = nullptr;
  const Transform* rootSeen = nullptr;
  /// The layer it is counted on as a rider (see Broadphase), or -1 when it is none.
  int riderLayer = -1;
  /// Number of colliders it currently touches.
  int pairCount = 0;
  /// Position in the world's collider list.
  size_t index = 0;
  /// During a sync: its transform or one above it changed since the last one, and it has not been
  /// synced yet.
  bool moved = false;
  /// Its object's layer as the sync under way read it.
  int layerSeen = 0;
  /// Work left for the serial part of moving its own object.
  Pending pending = Pending::None;

  /// The attached rigid body's component, or null.
  Rigidbody* attachedBody() const;
  ~ColliderSlot();

  /// The collider a Bullet object stands for, given the compound child index Bullet reports, or null.
  static ColliderSlot* Of(const btCollisionObject* object, int childIndex);
  /// The collider of a Bullet object that stands for exactly one, or null.
  static ColliderSlot* SingleOf(const btCollisionObject* object);
};

}  // namespace engine
