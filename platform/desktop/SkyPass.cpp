/*
 * Paints the sky with one full-screen triangle whose corners come from the vertex number, so no
 * vertex buffer is involved. The constructor compiles the program and looks up its uniforms once;
 * Draw then uploads the frame's matrix, colours and sun before drawing. Horizon is separate from
 * that path: it derives a colour that a caller can pass to Draw.
 */
#include "platform/desktop/SkyPass.h"

#include <GL/glcorearb.h>
#include <glm/gtc/type_ptr.hpp>

namespace desktop {

namespace {
// One triangle that covers the screen; each pixel finds its view direction from the inverse matrix.
constexpr const char* kVertex = R"(#version 330 core
uniform mat4 uInverse;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverse * vec4(corner, 1.0, 1.0);
  vec4 near = uInverse * vec4(corner, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 0.9999, 1.0);
}
)";

// The sun is looked for along -uSun, because uSun is the way its light travels; it should have
// unit length, or the powers of the dot product change the size and strength of the glow. The
// darkening below the horizon is complete at d.y = -0.25.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSun;
uniform float uSunlit;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float up = max(d.y, 0.0);
  vec3 sky = mix(uHorizon, uZenith, pow(up, 0.6));
  // Below the horizon the haze darkens a little towards the ground.
  sky = d.y < 0.0 ? mix(uHorizon, uHorizon * 0.8, min(-d.y * 4.0, 1.0)) : sky;
  float sun = max(dot(d, -uSun), 0.0);
  sky += uSunlit * (vec3(1.0, 0.9, 0.7) * pow(sun, 400.0) + vec3(0.35, 0.3, 0.2) * pow(sun, 12.0));
  fragColor = vec4(sky, 1.0);
}
)";

// How far the horizon's colour goes from the zenith's towards a pale haze.
constexpr float kHaze = 0.6f;
const engine::Color kHazeColour{0.86f, 0.9f, 0.94f, 1};
}  // namespace

SkyPass::SkyPass() : program_("sky", kVertex, kFragment) {
  // Holds no attributes, but a core profile context refuses to draw without a vertex array bound.
  glGenVertexArrays(1, &vao_);
  inverseLocation_ = program_.Uniform("uInverse");
  zenithLocation_ = program_.Uniform("uZenith");
  horizonLocation_ = program_.Uniform("uHorizon");
  sunLocation_ = program_.Uniform("uSun");
  sunlitLocation_ = program_.Uniform("uSunlit");
}

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

engine::Color SkyPass::Horizon(const engine::Color& z) {
  // Moves each channel 0.6 of the way to the haze: a zenith red of 0.55 gives 0.55 + 0.31 × 0.6 =
  // 0.736.
  return {z.r + (kHazeColour.r - z.r) * kHaze, z.g + (kHazeColour.g - z.g) * kHaze,
          z.b + (kHazeColour.b - z.b) * kHaze, 1};
}

void SkyPass::Draw(const glm::mat4& inverseViewProjection, const engine::Color& zenith, const engine::Color& horizon,
                   const engine::Vector3& sunDirection, float sunGlow) {
  program_.Use();
  glUniformMatrix4fv(inverseLocation_, 1, GL_FALSE, glm::value_ptr(inverseViewProjection));
  glUniform3f(zenithLocation_, zenith.r, zenith.g, zenith.b);
  glUniform3f(horizonLocation_, horizon.r, horizon.g, horizon.b);
  glUniform3f(sunLocation_, sunDirection.x, sunDirection.y, sunDirection.z);
  glUniform1f(sunlitLocation_, sunGlow);
  // At the far end of the depth range, behind everything drawn before it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), which covers the whole viewport.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

}  // namespace desktop
