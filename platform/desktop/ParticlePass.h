#pragma once
// The particles of every enabled particle system, drawn as soft round sprites that face the camera
// and shrink with distance, blended over the scene without hiding each other.
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/PassProfile.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace desktop {

/// Draws particles; needs a current GL context.
class ParticlePass {
 public:
  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  /// Draws the systems' particles seen through viewProjection; pointScale is the viewport's height
  /// in pixels over 2 tan(fov / 2), the size in pixels of one metre at one metre's distance; the
  /// draw is counted in profile, each sprite as the two triangles it is rasterised as.
  void Draw(const std::vector<engine::ParticleSystem*>& systems, const glm::mat4& viewProjection, float pointScale,
            PassProfile& profile);

 private:
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;        // bytes the buffer holds
  int mvpLocation_, scaleLocation_;
  std::vector<float> vertices_;  // reused every frame: position, colour, size per particle
};

}  // namespace desktop
