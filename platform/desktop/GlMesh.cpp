/*
 * Keeps one mesh in static buffers and streams the per-copy data into a third buffer on each draw.
 * Upload records all attribute bindings in the vertex array, so DrawCopies only refills the copy
 * buffer and draws.
 */
#include "platform/desktop/GlMesh.h"

#include "platform/desktop/GlStream.h"

#include <GL/glcorearb.h>

#include <cstddef>

namespace desktop {

GlMesh::~GlMesh() { Release(); }

void GlMesh::Release() {
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (copies_) glDeleteBuffers(1, &copies_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  // Zeroed names make a second Release, or one without an Upload, do nothing. The capacity must be
  // reset too, or StreamToBuffer would write into a new buffer that has no store yet.
  vao_ = vbo_ = ibo_ = copies_ = 0;
  copyCapacity_ = 0;
  indexCount_ = 0;
}

void GlMesh::Upload(const PrimitiveMesh& mesh) {
  Release();
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glGenBuffers(1, &copies_);
  glBindBuffer(GL_ARRAY_BUFFER, copies_);
  const GLsizei stride = kCopyFloats * sizeof(float);
  for (unsigned i = 0; i < 6; ++i) {  // four matrix columns, the colour, the emitted colour
    glEnableVertexAttribArray(2 + i);
    // Attribute 2 + i starts i * 16 bytes into a copy, so the colour (i = 4) is attribute 6 at
    // byte 64. The divisor of 1 advances it once per copy instead of once per vertex.
    glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(i * 4 * sizeof(float)));
    glVertexAttribDivisor(2 + i, 1);
  }
  glBindVertexArray(0);
  indexCount_ = static_cast<int>(mesh.indices.size());
}

void GlMesh::DrawCopies(const std::vector<float>& copies) {
  // 48 floats make 2 copies; a trailing incomplete copy is not drawn.
  const GLsizei count = static_cast<GLsizei>(copies.size() / kCopyFloats);
  if (count == 0) return;
  StreamToBuffer(GL_ARRAY_BUFFER, copies_, copyCapacity_, copies.data(), copies.size() * sizeof(float));
  glBindVertexArray(vao_);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace desktop
