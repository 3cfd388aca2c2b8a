#pragma once
// Draws the active scene from the current camera (engine::Camera::Current): the sky, every enabled
// renderer's primitive shape in its material colour (all copies of a shape at a level of detail in
// one draw) and every figure, lit by the first directional light with a soft light from the sky and
// fading into the horizon's haze with distance, then the particles and the rain. The sky, the
// light from it and the weather come from the light's engine::Atmosphere when it has one. The
// renderers come from the engine's list of enabled ones, not from a walk over the scene. Copies
// whose bounding sphere lies wholly outside the camera's view are left out of the draw; round
// shapes that show small on the screen are drawn with fewer triangles.
#include "platform/desktop/FigurePass.h"
#include "platform/desktop/GlMesh.h"
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/ParticlePass.h"
#include "platform/desktop/PassProfile.h"
#include "platform/desktop/RainPass.h"
#include "platform/desktop/SceneLighting.h"
#include "platform/desktop/SkyPass.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace desktop {

/// The 3-D pass of a desktop frame; needs a current OpenGL 3.3 core context.
class SceneRenderer {
 public:
  /// Compiles the shaders and uploads the primitive meshes.
  SceneRenderer();

  /// Clears the viewport of width × height pixels and draws the scene into it, each pass
  /// measured by profile.
  void Draw(int width, int height, PassProfile& profile);

 private:
  static constexpr size_t kShapes = 6;  // engine::PrimitiveType's
  static constexpr size_t kMeshes = kShapes * PrimitiveMesh::kDetails;
  // Per mesh (shape, then level of detail) the copies to draw, GlMesh::kCopyFloats each.
  using Copies = std::array<std::vector<float>, kMeshes>;

  // The first directional light on an active object, looked for again only when the one found
  // last has gone or been switched off and the scene's renderers have changed since.
  engine::Light* FindLight();
  // Fills the copies to draw from the enabled renderers, leaving out those outside the view.
  void SortCopies(const glm::mat4& viewProjection, const glm::vec3& eye, float pointScale);
  // Draws each mesh's copies with the bound program, counting the draws in profile.
  void DrawShapes(Copies& copies, PassProfile& profile);

  GlProgram program_;
  SceneLighting::Uniforms lighting_;
  SkyPass sky_;
  FigurePass figures_;
  ParticlePass particles_;
  RainPass rain_;
  int viewProjectionLocation_ = -1;
  std::array<GlMesh, kMeshes> meshes_;  // by engine::PrimitiveType, then level of detail
  engine::Ref<engine::Light> light_;
  uint64_t lightSearchedAt_ = ~uint64_t{0};  // engine::Renderer::listChanges() at the last search
  // A copy in view: where it is and its colours.
  struct Found {
    glm::mat4 model;
    engine::Color colour, glow;
  };
  // Where an opaque copy comes in the draw: key is its mesh, then its squared distance's bits.
  struct Order {
    uint64_t key;
    uint32_t index;  // in opaqueFound_
  };
  // A see-through copy, drawn in the order its renderer was made so overlapping ones blend the
  // same way every frame.
  struct Blended {
    uint64_t order;
    size_t mesh;
    Found found;
  };
  // Reused every frame: the copies in view, and the copies to draw, opaque and see-through.
  std::vector<Found> opaqueFound_;
  std::vector<Order> opaqueOrder_;
  std::vector<Blended> blendedFound_;
  Copies opaque_, blended_;
};

}  // namespace desktop
