#pragma once
// A primitive mesh uploaded to the GPU.
#include "platform/desktop/PrimitiveMesh.h"

#include <cstdint>
#include <vector>

namespace desktop {

/// Vertex array, vertex and index buffers of one mesh, and a buffer of per-copy data (a model
/// matrix at attributes 2–5, a colour at attribute 6 and an emitted colour at attribute 7) for
/// drawing many copies at once; needs a current OpenGL context.
class GlMesh {
 public:
  GlMesh() = default;
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  /// Uploads mesh (position at attribute 0, normal at attribute 1), replacing what was there.
  void Upload(const PrimitiveMesh& mesh);
  /// Floats of per-copy data for one copy: a column-major model matrix, then red, green, blue,
  /// alpha, then the emitted red, green, blue and a spare float.
  static constexpr int kCopyFloats = 24;
  /// Draws count copies described by copies (kCopyFloats each) with the bound program.
  void DrawCopies(const std::vector<float>& copies);
  /// Triangles in one copy.
  uint64_t triangles() const { return static_cast<uint64_t>(indexCount_) / 3; }

 private:
  void Release();

  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, copies_ = 0;
  size_t copyCapacity_ = 0;  // bytes the copy buffer holds
  int indexCount_ = 0;
};

}  // namespace desktop
