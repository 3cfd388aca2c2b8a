#pragma once
// Which way on the ground the camera looks: its forward axis laid flat, or, for a camera that looks
// straight down, its up axis (the top of the picture). The guidance arrow and the minimap turn by it.
#include "platform/engine/Math.h"

namespace engine {

/// The camera's direction on the ground (unit, y 0); +z without a camera.
Vector3 ViewDirection();
/// Where the camera is, or the origin without one.
Vector3 ViewPosition();
/// Degrees from a to b on the ground, clockwise seen from above (to the right) positive, in (-180, 180].
float BearingOnGround(const Vector3& a, const Vector3& b);

}  // namespace engine
