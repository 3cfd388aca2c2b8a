/*
 * Uploads a frame's data, reallocating only when it outgrows the buffer.
 */
#include "platform/desktop/GlStream.h"

#include <GL/glcorearb.h>

namespace desktop {

void StreamToBuffer(unsigned target, unsigned buffer, size_t& capacity, const void* data, size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    // A need of 100 bytes allocates 200, so later frames up to 200 reuse the store.
    capacity = bytes * 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace desktop
