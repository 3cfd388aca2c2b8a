#pragma once
// The citizen's three (P, A, D) vectors: personality from the genome, and mood (slow) and emotion
// (fast), which start random and are moved by the behaviour loop. Index y is the arousal axis.
#include "platform/engine/Math.h"

namespace crowd {

/// Personality, mood and emotion of one citizen.
class Psychology {
 public:
  /// (P, A, D) from the genome, each in [0, 1].
  engine::Vector3 personality{0, 0, 0};
  /// Slow state.
  engine::Vector3 mood{0, 0, 0};
  /// Fast state.
  engine::Vector3 emotion{0, 0, 0};

  /// Personality (0, 0, 0); mood and emotion random.
  Psychology();
  /// Six random values, in the order mood x, y, z, then emotion x, y, z.
  void init_Mood_Emotion();
  /// Nothing to release.
  void die() {}
};

}  // namespace crowd
