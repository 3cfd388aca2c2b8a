#pragma once
// The one process-wide random generator. Every random draw in the game goes through it, so
// a run is reproduced by its seed.
#include "platform/engine/Math.h"

#include <cstdint>

namespace engine {

/// Seedable generator (xoshiro128**) with the game's range conventions.
class Random {
 public:
  /// Restarts the sequence from seed.
  static void InitState(uint32_t seed);
  /// The seed last given to InitState.
  static uint32_t Seed();
  /// A float in [0, 1]; both ends can occur.
  static float value();
  /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// A point inside or on the unit sphere.
  static Vector3 insideUnitSphere();
  /// A point inside or on the unit circle.
  static Vector2 insideUnitCircle();
  /// A point on the unit sphere.
  static Vector3 onUnitSphere();
  /// A uniformly distributed rotation.
  static Quaternion rotation();
  /// The next raw 32-bit output.
  static uint32_t NextUInt();
};

}  // namespace engine
