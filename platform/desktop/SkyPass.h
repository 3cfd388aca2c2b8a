#pragma once
// The sky behind the scene: a gradient from the zenith's colour overhead to the horizon's, a haze
// below it, and a glow where the sun stands.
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

  /// A pale horizon for a sky whose zenith is zenith, for scenes that give only the one colour.
  static engine::Color Horizon(const engine::Color& zenith);
  /// Draws the sky seen through inverseViewProjection, from zenith to horizon, with sunGlow (0–1)
  /// of the glow of a sun shining along sunDirection.
  void Draw(const glm::mat4& inverseViewProjection, const engine::Color& zenith, const engine::Color& horizon,
            const engine::Vector3& sunDirection, float sunGlow);

 private:
  GlProgram program_;
  unsigned vao_ = 0;
  int inverseLocation_, zenithLocation_, horizonLocation_, sunLocation_, sunlitLocation_;
};

}  // namespace desktop
