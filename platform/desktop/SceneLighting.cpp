#include "platform/desktop/SceneLighting.h"

#include <GL/glcorearb.h>

namespace desktop {

namespace {
// Light: the sun's diffuse share, and an ambient share that is a little brighter on faces turned
// to the sky than on faces turned to the ground, plus what the surface gives off itself. It is
// worked out at the corners and blended across each triangle: the shapes' faces are flat or
// finely rounded, so this looks as lighting every pixel would, at a fraction of the cost of a
// software-drawn frame. Far away, surfaces fade into the horizon's haze, worked out per pixel
// since the ground's triangles are hundreds of metres across. Wet ground (level faces near the
// ground) soaks up some of the light, as a rained-on street looks darker.
constexpr const char* kVertexFunctions = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uWetness;
out vec3 vLit;
out vec3 vWorld;
out float vAlpha;
void Shade(vec3 world, vec3 normal, vec4 colour, vec3 emission) {
  vec3 n = normalize(normal);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 ambient = uAmbient * (1.0 + 0.15 * n.y);
  float soaked = uWetness * step(0.9, n.y) * step(world.y, 0.5);
  vLit = colour.rgb * (1.0 - 0.45 * soaked) * (ambient + uLightColor * diffuse) + emission;
  vWorld = world;
  vAlpha = colour.a;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vLit;
in vec3 vWorld;
in float vAlpha;
uniform vec3 uEye;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  float haze = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(vLit, uFog, haze * haze), vAlpha);
}
)";
}  // namespace

const char* SceneLighting::VertexFunctions() { return kVertexFunctions; }

const char* SceneLighting::FragmentShader() { return kFragmentShader; }

SceneLighting::Uniforms::Uniforms(const GlProgram& program)
    : lightDirection_(program.Uniform("uLightDirection")),
      lightColor_(program.Uniform("uLightColor")),
      ambient_(program.Uniform("uAmbient")),
      wetness_(program.Uniform("uWetness")),
      eye_(program.Uniform("uEye")),
      fog_(program.Uniform("uFog")),
      fogRange_(program.Uniform("uFogRange")) {}

void SceneLighting::Uniforms::Apply(const SceneLighting& l) const {
  glUniform3f(lightDirection_, l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
  glUniform3f(lightColor_, l.lightColor.x, l.lightColor.y, l.lightColor.z);
  glUniform3f(ambient_, l.ambient.x, l.ambient.y, l.ambient.z);
  glUniform1f(wetness_, l.wetness);
  glUniform3f(eye_, l.eye.x, l.eye.y, l.eye.z);
  glUniform3f(fog_, l.fog.x, l.fog.y, l.fog.z);
  glUniform2f(fogRange_, l.fogRange.x, l.fogRange.y);
}

}  // namespace desktop
