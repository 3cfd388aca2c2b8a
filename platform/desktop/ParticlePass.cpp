/*
 * Gathers the particles of the given systems into one float array on the CPU, streams it into a
 * vertex buffer and draws it as GL points in a single call. The vertex shader sizes each point by
 * its depth and the fragment shader cuts it to a soft disc. The constructor records the attribute
 * layout in the vertex array, so Draw only refills the buffer. Blending and the depth test stay as
 * the caller set them.
 */
#include "platform/desktop/ParticlePass.h"

#include "platform/desktop/GlStream.h"
#include "platform/particles/ParticleSystem.h"

#include <GL/glcorearb.h>
#include <glm/gtc/type_ptr.hpp>

namespace desktop {

namespace {
// With aSize 0.2, uScale 900 and w 9 a point is 20 pixels across. The floor of 0.05 on w keeps the
// division from blowing up or turning negative at or behind the eye.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uMvp;
uniform float uScale;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  gl_PointSize = clamp(aSize * uScale / max(gl_Position.w, 0.05), 1.0, 256.0);
  vColor = aColor;
}
)";

// r is 0 at the sprite's middle and 1 where its disc touches the square's sides. Alpha is full up
// to r = 0.5, half at 0.75 and gone at 1.
constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(gl_PointCoord * 2.0 - 1.0);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, r)));
}
)";

constexpr int kFloats = 8;  // per particle: x, y, z, r, g, b, a, size
}  // namespace

ParticlePass::ParticlePass() : program_("particle", kVertex, kFragment) {
  mvpLocation_ = program_.Uniform("uMvp");
  scaleLocation_ = program_.Uniform("uScale");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = kFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(7 * sizeof(float)));
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ParticlePass::Draw(const std::vector<engine::ParticleSystem*>& systems, const glm::mat4& viewProjection,
                        float pointScale, PassProfile& profile) {
  vertices_.clear();
  for (const engine::ParticleSystem* ps : systems)
    for (const engine::Particle& p : ps->particles()) {
      const engine::Color c = ps->ColorOf(p);
      vertices_.insert(vertices_.end(), {p.position.x, p.position.y, p.position.z, c.r, c.g, c.b, c.a, ps->SizeOf(p)});
    }
  const size_t count = vertices_.size() / kFloats;
  if (count == 0) return;

  StreamToBuffer(GL_ARRAY_BUFFER, vbo_, capacity_, vertices_.data(), vertices_.size() * sizeof(float));
  program_.Use();
  glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(scaleLocation_, pointScale);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glDepthMask(GL_FALSE);  // see-through sprites test against the scene but do not hide one another
  glBindVertexArray(vao_);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
  profile.CountDraw(2 * count);
  // Depth writes must come back on: glClear obeys the mask, so a later depth clear would otherwise
  // do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_PROGRAM_POINT_SIZE);
}

}  // namespace desktop
