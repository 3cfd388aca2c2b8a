#pragma once
// A primitive mesh uploaded to the GPU.
#include "platform/desktop/PrimitiveMesh.h"

namespace desktop {

/// Vertex array, vertex and index buffers of one mesh; needs a current OpenGL context.
class GlMesh {
 public:
  GlMesh() = default;
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  /// Uploads mesh (position at attribute 0, normal at attribute 1), replacing what was there.
  void Upload(const PrimitiveMesh& mesh);
  /// Draws the triangles with the bound program.
  void Draw() const;

 private:
  void Release();

  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  int indexCount_ = 0;
};

}  // namespace desktop
