#pragma once
// Falling rain: thin streaks in a box round the camera, each streak's place worked out on the GPU
// from its index and the game time, so the pass sends nothing per frame and the same moment of a
// run always shows the same rain.
#include "platform/desktop/GlProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace desktop {

/// Draws rain streaks, blended over the scene; needs a current GL context.
class RainPass {
 public:
  RainPass();
  ~RainPass();
  RainPass(const RainPass&) = delete;
  RainPass& operator=(const RainPass&) = delete;

  /// Draws amount (0–1) of the streaks round eye at game time seconds, seen through viewProjection.
  void Draw(const glm::mat4& viewProjection, const glm::vec3& eye, float amount, float seconds);

 private:
  GlProgram program_;
  unsigned vao_ = 0;
  int viewProjectionLocation_, eyeLocation_, timeLocation_;
};

}  // namespace desktop
