#pragma once
// Vectors, quaternions and scalar helpers with the engine's conventions:
// y is up, z is forward, x is right; angles are in degrees.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

/// Scalar helpers.
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = INFINITY;

/// Clamps v into [lo, hi].
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// Clamps an integer into [lo, hi].
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// Clamps v into [0, 1].
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
/// Interpolates from a to b by t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
/// Moves current towards target by at most maxDelta.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
/// True when a and b are equal within a small relative tolerance.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
/// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
/// Wraps t into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
/// Bounces t between 0 and length.
inline float PingPong(float t, float length) { t = Repeat(t, length * 2.0f); return length - std::fabs(t - length); }
/// Rounds to the nearest integer, halves to even.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
/// Largest integer not above v.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
/// Smallest integer not below v.
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
/// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
}  // namespace Mathf

/// Vector3 constants and operations.
namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};

/// Length of v.
inline float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
/// Squared length of v.
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
/// Distance between a and b.
inline float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
/// v scaled to length 1, or zero when v is (nearly) zero.
inline Vector3 Normalized(const Vector3& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : zero;
}
/// v laid on the ground: its y set to 0.
inline Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}
/// Dot product.
inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
/// Cross product.
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
/// Interpolates from a to b by t clamped to [0, 1].
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
/// Moves current towards target by at most maxDistance.
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 d = target - current;
  float m = Magnitude(d);
  if (m <= maxDistance || m == 0.0f) return target;
  return current + d / m * maxDistance;
}
/// Unsigned angle in degrees between a and b.
inline float Angle(const Vector3& a, const Vector3& b) {
  float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
/// Angle from a to b in degrees, signed by the sense of rotation about axis (positive clockwise seen from above for the up axis).
inline float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis) {
  float angle = Angle(a, b);
  return Dot(axis, Cross(a, b)) < 0.0f ? -angle : angle;
}
/// v with its component along the plane's normal removed.
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float n2 = SqrMagnitude(normal);
  return n2 < 1e-15f ? v : v - normal * (Dot(v, normal) / n2);
}
/// v shortened to at most maxLength.
inline Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float m = Magnitude(v);
  return m > maxLength ? v / m * maxLength : v;
}
/// Component-wise product.
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
}  // namespace Vec3

/// Quaternion constructors and operations.
namespace Quat {
/// The identity rotation.
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
/// Rotation of angle degrees about axis.
inline Quaternion AngleAxis(float angle, const Vector3& axis) {
  return glm::angleAxis(angle * Mathf::Deg2Rad, Vec3::Normalized(axis));
}
/// Rotation by z degrees about z, then x about x, then y about y.
inline Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}
/// Rotation by the Euler angles of e.
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
/// Rotation whose forward is forward and whose up is as close to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
/// Euler angles of q in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
/// Spherical interpolation by t clamped to [0, 1].
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }
/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
/// Rotates from towards to by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// The inverse rotation.
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
}  // namespace Quat

}  // namespace engine
