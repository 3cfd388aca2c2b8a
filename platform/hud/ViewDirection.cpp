#include "platform/hud/ViewDirection.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace engine {

namespace {
// A camera's forward axis laid flat shorter than this looks (nearly) straight down or up.
constexpr float kSteep = 0.1f;

using Vec3::Flat;
}  // namespace

Vector3 ViewDirection() {
  const Camera* camera = Camera::Current();
  if (!camera) return Vec3::forward;
  const Transform* t = camera->transform();
  Vector3 d = Flat(t->forward());
  if (Vec3::Magnitude(d) < kSteep) d = Flat(t->up());
  return Vec3::Magnitude(d) > 0 ? Vec3::Normalized(d) : Vec3::forward;
}

Vector3 ViewPosition() {
  const Camera* camera = Camera::Current();
  return camera ? camera->transform()->position() : Vec3::zero;
}

float BearingOnGround(const Vector3& a, const Vector3& b) {
  // Seen from above with z up the picture and x to the right, clockwise is from z towards x.
  const float cross = a.z * b.x - a.x * b.z, dot = a.x * b.x + a.z * b.z;
  return std::atan2(cross, dot) * Mathf::Rad2Deg;
}

}  // namespace engine
