#pragma once
// The geometry of a collider placed in the world (a box, a sphere or a capsule), with the exact
// tests that queries and the navigation bake need.
#include "platform/engine/Math.h"

namespace engine {

/// Kinds of collider geometry.
enum class ShapeKind { Box, Sphere, Capsule };

/// A collider's shape, positioned and scaled.
struct ColliderShape {
  /// Which kind of shape this is.
  ShapeKind kind = ShapeKind::Box;
  /// Position of the shape's centre.
  Vector3 center{0, 0, 0};
  /// Rotation of the shape.
  Quaternion rotation{1, 0, 0, 0};
  /// Box: half the size along each local axis.
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};
  /// Sphere and capsule: the radius.
  float radius = 0.5f;
  /// Capsule: half the distance between the centres of its end spheres.
  float halfSegment = 0.0f;
  /// Capsule: the local axis it lies along (0 x, 1 y, 2 z).
  int axis = 1;

  /// The point of the shape closest to p (p itself when inside).
  Vector3 ClosestPoint(const Vector3& p) const;
  /// True when p lies inside or on the shape.
  bool Contains(const Vector3& p) const;
  /// True when the shape and the sphere at c with radius r overlap.
  bool OverlapsSphere(const Vector3& c, float r) const;
  /// The range [tmin, tmax] of t for which origin + t·dir lies in the shape; false when the line misses.
  /// With entryNormal, also the outward surface normal where the line enters.
  bool LineInterval(const Vector3& origin, const Vector3& dir, float& tmin, float& tmax,
                    Vector3* entryNormal = nullptr) const;
  /// Axis-aligned bounding box.
  void Bounds(Vector3& min, Vector3& max) const;
  /// Volume of the shape.
  float Volume() const;
  /// Capsule: the centres of its two end spheres.
  void Segment(Vector3& a, Vector3& b) const {
    Vector3 local{0, 0, 0};
    local[axis] = halfSegment;
    const Vector3 offset = rotation * local;
    a = center - offset;
    b = center + offset;
  }
  /// True when every field is exactly the same: shapes made from the same settings compare equal,
  /// any change to them does not.
  bool operator==(const ColliderShape& o) const = default;
};

}  // namespace engine
