#pragma once
// Draws the active scene from the current camera (engine::Camera::Current): the sky, every enabled
// renderer's primitive shape in its material colour (all copies of a shape in one draw) and every
// figure, lit by the first directional light with a soft light from the sky and fading into the
// horizon's haze with distance, then the particles.
#include "platform/desktop/FigurePass.h"
#include "platform/desktop/GlMesh.h"
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/ParticlePass.h"
#include "platform/desktop/SceneLighting.h"
#include "platform/desktop/SkyPass.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"

#include <array>
#include <vector>

namespace desktop {

/// The 3-D pass of a desktop frame; needs a current OpenGL 3.3 core context.
class SceneRenderer {
 public:
  /// Compiles the shaders and uploads the primitive meshes.
  SceneRenderer();

  /// Clears the viewport of width × height pixels and draws the scene into it.
  void Draw(int width, int height);

 private:
  // Gathers the frame's renderers, camera and light in one pass over the scene.
  void Collect(engine::Camera*& camera, engine::Light*& light);
  // Draws each shape's copies with the bound program.
  void DrawShapes(std::array<std::vector<float>, 6>& copies);

  GlProgram program_;
  SceneLighting::Uniforms lighting_;
  SkyPass sky_;
  FigurePass figures_;
  ParticlePass particles_;
  int viewProjectionLocation_ = -1;
  std::array<GlMesh, 6> meshes_;  // by engine::PrimitiveType
  // Reused every frame: per shape, the copies to draw (GlMesh::kCopyFloats each), opaque and see-through.
  std::array<std::vector<float>, 6> opaque_, blended_;
};

}  // namespace desktop
