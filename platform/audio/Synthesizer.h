#pragma once
// Turns a clip recipe into samples. The result depends on the recipe alone: noise comes from a
// generator of its own seeded from the clip's name, never from the game's random generator, so
// making a sound changes no game draw.
#include "platform/audio/ClipRecipe.h"

#include <vector>

namespace engine {

/// Renders clip recipes.
class Synthesizer {
 public:
  /// recipe's samples at rate samples per second: mono, in [-1, 1] (sums beyond are clipped).
  static std::vector<float> Render(const ClipRecipe& recipe, int rate);
};

}  // namespace engine
