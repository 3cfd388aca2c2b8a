/*
 * Holds the longer quaternion helpers: building a rotation from directions, reading angles back,
 * and measuring or limiting a turn.
 */
#include "platform/engine/Math.h"

#include <glm/gtx/euler_angles.hpp>

namespace engine::Quat {

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec3::Normalized(forward);
  if (Vec3::SqrMagnitude(f) == 0.0f) return Identity();
  Vector3 r = Vec3::Cross(up, f);
  // With up parallel to f the cross product vanishes, so another axis is used: world up, or world
  // forward when f itself is nearly vertical.
  if (Vec3::SqrMagnitude(r) < 1e-12f) r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::up : Vec3::forward, f);
  r = Vec3::Normalized(r);
  Vector3 u = Vec3::Cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Vector3 EulerAngles(const Quaternion& q) {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
  auto wrap = [](float radians) {
    float d = radians * Mathf::Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine::Quat
