#pragma once
// The sky behind the scene: a gradient from the camera's background colour overhead to a pale
// horizon, a haze below it, and a glow where the sun stands.
#include "platform/desktop/GlProgram.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

#include <glm/mat4x4.hpp>

namespace desktop {

/// Draws the sky wherever the depth buffer is still clear; needs a current GL context.
class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  /// The colour the sky has at the horizon when its zenith is zenith (distant things fade into it).
  static engine::Color Horizon(const engine::Color& zenith);
  /// Draws the sky seen through inverseViewProjection, lit by a sun shining along sunDirection.
  void Draw(const glm::mat4& inverseViewProjection, const engine::Color& zenith, const engine::Vector3& sunDirection,
            bool sunlit);

 private:
  GlProgram program_;
  unsigned vao_ = 0;
  int inverseLocation_, zenithLocation_, horizonLocation_, sunLocation_, sunlitLocation_;
};

}  // namespace desktop
