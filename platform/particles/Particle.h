#pragma once
// One live particle of a particle system, in world space.
#include "platform/engine/Math.h"

namespace engine {

/// A particle's state.
struct Particle {
  /// Where it is.
  Vector3 position{0, 0, 0};
  /// How it moves, in m/s.
  Vector3 velocity{0, 0, 0};
  /// Seconds since it was born.
  float age = 0;
  /// Seconds it lives in all.
  float lifetime = 1;
};

}  // namespace engine
