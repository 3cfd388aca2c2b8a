#pragma once
// Draws the enabled figures (engine::FigureSystem) as articulated bodies. Once a frame it poses
// them, then, for each figure the camera can see, computes its bones (engine::FigureSkeleton) and
// stores them with its colours in a buffer texture; each mesh (the body, then every piece some
// figures wear) is one instanced draw over the figures that have it, its vertex shader placing each
// vertex with its bone. A thousand figures cost a few draws and one upload.
#include "platform/desktop/FigureMesh.h"
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/PassProfile.h"
#include "platform/desktop/SceneLighting.h"
#include "platform/figures/FigureSkeleton.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace desktop {

/// The figures' part of a frame; needs a current OpenGL 3.3 context.
class FigurePass {
 public:
  /// Compiles the shader and uploads the meshes.
  FigurePass();
  ~FigurePass();
  FigurePass(const FigurePass&) = delete;
  FigurePass& operator=(const FigurePass&) = delete;

  /// Poses the figures by dt seconds of game time and draws those inside viewProjection's view,
  /// lit by lighting, into the bound frame buffer (depth test on); pointScale is the size in pixels
  /// of one metre at one metre's distance, which picks each figure's detail level; the draws are
  /// counted in profile.
  void Draw(const glm::mat4& viewProjection, const SceneLighting& lighting, float pointScale, float dt,
            PassProfile& profile);

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  // Appends the visible figures' data and fills the draw lists; returns how many figures are drawn.
  int Collect(const glm::mat4& viewProjection, const glm::vec3& eye, float pointScale);

  GlProgram program_;
  SceneLighting::Uniforms lighting_;
  int viewProjectionLocation_, figuresLocation_, listLocation_, listStartLocation_;
  std::array<Mesh, kFigurePieces * kFigureDetails> meshes_;  // by piece, then detail level
  unsigned figureBuffer_ = 0, figureTexture_ = 0, listBuffer_ = 0, listTexture_ = 0;
  size_t figureCapacity_ = 0, listCapacity_ = 0;  // bytes the buffers hold
  int maxFigures_ = 0;                             // what the buffer texture can address
  bool warned_ = false;                            // that more figures are seen than it can
  // Reused every frame: per drawn figure its bones' rows and colours; per mesh the figures that have it.
  std::vector<glm::vec4> figureData_;
  std::array<std::vector<int32_t>, kFigurePieces * kFigureDetails> lists_;
  std::vector<int32_t> allLists_;
  engine::FigureBones bones_;
};

}  // namespace desktop
