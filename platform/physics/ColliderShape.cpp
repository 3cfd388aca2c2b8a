/*
 * Answers geometric questions about one placed box, sphere or capsule. Box queries move into the
 * box's local frame, where its faces are axis-aligned, and capsules are treated as the points
 * within radius of the segment between their end centres. Line tests cover the whole line in units
 * of dir, which need not be normalized, so t is negative behind the origin.
 */
#include "platform/physics/ColliderShape.h"

#include <limits>
#include <utility>

namespace engine {

namespace {

// Slack for Contains, so that rounding does not reject points on the surface. Boxes add it to a
// length, spheres and capsules to a squared length.
constexpr float kTolerance = 1e-5f;

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float len2 = Vec3::SqrMagnitude(ab);
  // A capsule without a straight part has equal end points; returning one of them avoids dividing
  // by zero.
  if (len2 < 1e-12f) return a;
  return a + ab * Mathf::Clamp01(Vec3::Dot(p - a, ab) / len2);
}

// Roots of |origin + t·dir − c|² = r²; false when the line misses the sphere.
bool SphereInterval(const Vector3& c, float r, const Vector3& origin, const Vector3& dir, float& t0, float& t1) {
  const Vector3 m = origin - c;
  const float a = Vec3::Dot(dir, dir);
  if (a < 1e-12f) return false;
  const float b = Vec3::Dot(m, dir);
  const float cc = Vec3::Dot(m, m) - r * r;
  // b is half the usual linear coefficient, so the factors 4 and 2 drop out. From x = -3 along +x
  // at a unit sphere in the origin, b = -3 and cc = 8, so disc = 1 and t runs from 2 to 4.
  const float disc = b * b - a * cc;
  if (disc < 0) return false;
  const float s = std::sqrt(disc);
  t0 = (-b - s) / a;
  t1 = (-b + s) / a;
  return true;
}

// The part of the line inside the finite cylinder of radius r around segment [a, b].
bool CylinderInterval(const Vector3& a, const Vector3& b, float r, const Vector3& origin, const Vector3& dir, float& t0,
                      float& t1) {
  const Vector3 axis = b - a;
  const float len = Vec3::Magnitude(axis);
  if (len < 1e-6f) return false;
  const Vector3 u = axis / len;
  const Vector3 m = origin - a;
  const float du = Vec3::Dot(dir, u), mu = Vec3::Dot(m, u);
  // Removing the parts along the axis leaves a circle test in the plane across it.
  const Vector3 dp = dir - u * du, mp = m - u * mu;
  // Radial part: |mp + t·dp|² ≤ r².
  const float qa = Vec3::Dot(dp, dp);
  float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
  // A line parallel to the axis keeps its distance from it, so it is inside for all t or for none,
  // and the infinite range is left for the end planes to cut.
  if (qa < 1e-12f) {
    if (Vec3::Dot(mp, mp) > r * r) return false;
  } else {
    const float qb = Vec3::Dot(mp, dp);
    const float disc = qb * qb - qa * (Vec3::Dot(mp, mp) - r * r);
    if (disc < 0) return false;
    const float s = std::sqrt(disc);
    lo = (-qb - s) / qa;
    hi = (-qb + s) / qa;
  }
  // Axial part: 0 ≤ mu + t·du ≤ len.
  if (std::fabs(du) < 1e-12f) {
    if (mu < 0 || mu > len) return false;
  } else {
    float s0 = -mu / du, s1 = (len - mu) / du;
    // A line running against the axis meets the far end plane first, so the two are put in order.
    if (s0 > s1) std::swap(s0, s1);
    lo = std::max(lo, s0);
    hi = std::min(hi, s1);
  }
  if (lo > hi) return false;
  t0 = lo;
  t1 = hi;
  return true;
}

}  // namespace

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
  switch (kind) {
    case ShapeKind::Box: {
      Vector3 local = glm::inverse(rotation) * (p - center);
      // Clamping leaves a local point inside the box unchanged, so no separate inside test is
      // needed.
      local = glm::clamp(local, -halfExtents, halfExtents);
      return center + rotation * local;
    }
    case ShapeKind::Sphere: {
      const Vector3 d = p - center;
      const float len = Vec3::Magnitude(d);
      // Points within the radius return before the division, which also covers p at the centre,
      // where len is 0.
      return len <= radius ? p : center + d * (radius / len);
    }
    case ShapeKind::Capsule: {
      Vector3 a, b;
      Segment(a, b);
      const Vector3 q = ClosestOnSegment(a, b, p);
      const Vector3 d = p - q;
      const float len = Vec3::Magnitude(d);
      return len <= radius ? p : q + d * (radius / len);
    }
  }
  return p;
}

bool ColliderShape::Contains(const Vector3& p) const {
  switch (kind) {
    case ShapeKind::Box: {
      const Vector3 local = glm::inverse(rotation) * (p - center);
      return std::fabs(local.x) <= halfExtents.x + kTolerance && std::fabs(local.y) <= halfExtents.y + kTolerance &&
             std::fabs(local.z) <= halfExtents.z + kTolerance;
    }
    case ShapeKind::Sphere: return Vec3::SqrMagnitude(p - center) <= radius * radius + kTolerance;
    case ShapeKind::Capsule: {
      Vector3 a, b;
      Segment(a, b);
      return Vec3::SqrMagnitude(p - ClosestOnSegment(a, b, p)) <= radius * radius + kTolerance;
    }
  }
  return false;
}

bool ColliderShape::OverlapsSphere(const Vector3& c, float r) const {
  // A centre inside the shape is its own closest point, giving distance 0, so it overlaps for any
  // r.
  return Vec3::SqrMagnitude(ClosestPoint(c) - c) <= r * r;
}

bool ColliderShape::LineInterval(const Vector3& origin, const Vector3& dir, float& tmin, float& tmax,
                                 Vector3* entryNormal) const {
  switch (kind) {
    case ShapeKind::Box: {
      const Quaternion inv = glm::inverse(rotation);
      const Vector3 o = inv * (origin - center), d = inv * dir;
      float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
      int entryAxis = 0;
      for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces, the line either stays between them or misses the box,
        // and dividing by d[i] would be meaningless.
        if (std::fabs(d[i]) < 1e-12f) {
          if (std::fabs(o[i]) > halfExtents[i]) return false;
          continue;
        }
        // With half extent 1, o = -3 and d = 2, the line is between the faces from t = 1 to t = 2.
        float t0 = (-halfExtents[i] - o[i]) / d[i], t1 = (halfExtents[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // The line is inside only once it has passed the entry face of each axis, so the latest
        // entry decides where it enters. On a tie the earlier axis keeps the normal.
        if (t0 > lo) {
          lo = t0;
          entryAxis = i;
        }
        hi = std::min(hi, t1);
        if (lo > hi) return false;
      }
      tmin = lo;
      tmax = hi;
      if (entryNormal) {
        Vector3 n{0, 0, 0};
        // Moving towards positive values means entering through the negative face, so the normal
        // opposes the direction.
        n[entryAxis] = d[entryAxis] > 0 ? -1.0f : 1.0f;
        *entryNormal = rotation * n;
      }
      return true;
    }
    case ShapeKind::Sphere:
      if (!SphereInterval(center, radius, origin, dir, tmin, tmax)) return false;
      if (entryNormal) *entryNormal = Vec3::Normalized(origin + dir * tmin - center);
      return true;
    case ShapeKind::Capsule: {
      // A capsule is convex, so the union of its three parts' intervals is one interval.
      Vector3 a, b;
      Segment(a, b);
      bool any = false;
      float lo = 0, hi = 0, t0 = 0, t1 = 0;
      // The interval call is the argument, so t0 and t1 are already filled in when the body reads
      // them. A miss leaves the range as it was.
      auto take = [&](bool hit) {
        if (!hit) return;
        lo = any ? std::min(lo, t0) : t0;
        hi = any ? std::max(hi, t1) : t1;
        any = true;
      };
      take(SphereInterval(a, radius, origin, dir, t0, t1));
      take(SphereInterval(b, radius, origin, dir, t0, t1));
      // For a y capsule at the origin with radius and halfSegment 0.5, a line from y = -3 along +y
      // gets 2 to 3, 3 to 4 and 2.5 to 3.5 from the parts, joined to 2 to 4.
      take(CylinderInterval(a, b, radius, origin, dir, t0, t1));
      tmin = lo;
      tmax = hi;
      if (any && entryNormal) {
        const Vector3 at = origin + dir * tmin;
        *entryNormal = Vec3::Normalized(at - ClosestOnSegment(a, b, at));
      }
      return any;
    }
  }
  return false;
}

void ColliderShape::Bounds(Vector3& min, Vector3& max) const {
  Vector3 extent{0, 0, 0};
  Vector3 mid = center;
  switch (kind) {
    case ShapeKind::Box: {
      const glm::mat3 r = glm::mat3_cast(rotation);
      // Each world axis sums how far the three rotated half extents reach along it. Half extents
      // (1, 2, 3) turned 90 degrees about z give (2, 1, 3).
      for (int i = 0; i < 3; ++i)
        extent[i] = std::fabs(r[0][i]) * halfExtents.x + std::fabs(r[1][i]) * halfExtents.y +
                    std::fabs(r[2][i]) * halfExtents.z;
      break;
    }
    case ShapeKind::Sphere: extent = Vector3(radius); break;
    case ShapeKind::Capsule: {
      Vector3 a, b;
      Segment(a, b);
      extent = glm::abs(b - a) * 0.5f + Vector3(radius);
      mid = (a + b) * 0.5f;
      break;
    }
  }
  min = mid - extent;
  max = mid + extent;
}

float ColliderShape::Volume() const {
  const float sphere = 4.0f / 3.0f * Mathf::PI * radius * radius * radius;
  switch (kind) {
    case ShapeKind::Box: return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case ShapeKind::Sphere: return sphere;
    // The two caps make one full sphere, and the cylinder between them is 2 * halfSegment long.
    case ShapeKind::Capsule: return sphere + Mathf::PI * radius * radius * 2.0f * halfSegment;
  }
  return 0;
}

}  // namespace engine
