/*
 * Places the camera behind the target along its level heading once per frame, closing a time-based
 * share of the remaining gap.
 */
#include "platform/vehicle/CameraFollow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace vehicle {

void CameraFollow::LateUpdate() {
  const engine::Transform* t = target.get();
  if (!t) return;
  const bool snap = followed_.get() != t;
  followed_ = target;
  engine::Vector3 heading = t->forward();
  heading.y = 0;
  heading = engine::Vec3::SqrMagnitude(heading) > 1e-6f ? engine::Vec3::Normalized(heading) : engine::Vec3::forward;
  const engine::Vector3 goal = t->position() - heading * distance + engine::Vec3::up * height;
  engine::Transform* cam = transform();
  // At damping 5, a 0.02 s frame closes 1 - e^-0.1, about 9.5% of the gap; the exponential keeps
  // the pace independent of frame rate.
  const float ease = snap ? 1.0f : 1.0f - std::exp(-damping * engine::Time::deltaTime());
  const engine::Vector3 at = engine::Vec3::Lerp(cam->position(), goal, ease);
  cam->SetPositionAndRotation(at, engine::Quat::LookRotation(t->position() + engine::Vec3::up * lookHeight - at));
}

}  // namespace vehicle
