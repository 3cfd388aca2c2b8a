#pragma once
// Conversions between the engine's vectors and quaternions and Bullet's (internal to the physics layer).
#include "platform/engine/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine {

/// Bullet vector of v.
inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
/// Engine vector of v.
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
/// Bullet quaternion of q.
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
/// Engine quaternion of q.
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
/// Bullet transform at position with rotation.
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
