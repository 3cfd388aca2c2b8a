#include "platform/desktop/RainPass.h"

#include <GL/glcorearb.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace desktop {

namespace {
// Each streak falls through a column of the box at a place hashed from its index. The box is
// anchored to the world and wraps round the camera, so streaks stay put as the camera moves and
// none is ever far from it.
constexpr const char* kVertex = R"(#version 330 core
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime;
out float vFade;
const float kHalf = 30.0;    // metres the box reaches out from the camera
const float kHeight = 24.0;  // metres of rain above the ground
const float kFall = 11.0;    // metres per second
const float kLength = 0.7;   // metres a streak is long
vec3 Hash(float n) {
  return fract(sin(vec3(n * 12.9898, n * 78.233, n * 37.719)) * 43758.5453);
}
void main() {
  int streak = gl_VertexID / 2;
  float end = float(gl_VertexID % 2);
  vec3 h = Hash(float(streak) + 1.0);
  vec2 across = (fract(h.xz - uEye.xz / (2.0 * kHalf)) - 0.5) * 2.0 * kHalf + uEye.xz;
  float y = mod(h.y * kHeight - uTime * kFall * (0.85 + 0.3 * h.x), kHeight);
  vec3 world = vec3(across.x + end * 0.08, y + end * kLength, across.y);
  vFade = 1.0 - smoothstep(0.5 * kHalf, kHalf, distance(world.xz, uEye.xz));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in float vFade;
out vec4 fragColor;
void main() {
  fragColor = vec4(0.72, 0.78, 0.86, 0.45 * vFade);
}
)";

// Streaks in a downpour.
constexpr int kStreaks = 6000;
}  // namespace

RainPass::RainPass() : program_("rain", kVertex, kFragment) {
  glGenVertexArrays(1, &vao_);
  viewProjectionLocation_ = program_.Uniform("uViewProjection");
  eyeLocation_ = program_.Uniform("uEye");
  timeLocation_ = program_.Uniform("uTime");
}

RainPass::~RainPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void RainPass::Draw(const glm::mat4& viewProjection, const glm::vec3& eye, float amount, float seconds) {
  const int streaks = static_cast<int>(std::clamp(amount, 0.0f, 1.0f) * kStreaks);
  if (streaks == 0) return;
  program_.Use();
  glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(eyeLocation_, eye.x, eye.y, eye.z);
  glUniform1f(timeLocation_, seconds);
  // Streaks are seen through, not hidden behind one another: they test depth but do not write it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_LINES, 0, 2 * streaks);
  glDepthMask(GL_TRUE);
}

}  // namespace desktop
