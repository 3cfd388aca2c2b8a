#include "platform/desktop/SceneLighting.h"

#include <GL/glcorearb.h>

namespace desktop {

namespace {
// Light: the sun's diffuse share, and an ambient share that is a little brighter on faces turned
// to the sky than on faces turned to the ground, plus what the surface gives off itself. Far away,
// surfaces fade into the horizon's haze.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 ambient = uAmbient * (1.0 + 0.15 * n.y);
  vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + vEmission;
  float haze = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(lit, uFog, haze * haze), vColor.a);
}
)";
}  // namespace

const char* SceneLighting::FragmentShader() { return kFragmentShader; }

SceneLighting::Uniforms::Uniforms(const GlProgram& program)
    : lightDirection_(program.Uniform("uLightDirection")),
      lightColor_(program.Uniform("uLightColor")),
      ambient_(program.Uniform("uAmbient")),
      eye_(program.Uniform("uEye")),
      fog_(program.Uniform("uFog")),
      fogRange_(program.Uniform("uFogRange")) {}

void SceneLighting::Uniforms::Apply(const SceneLighting& l) const {
  glUniform3f(lightDirection_, l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
  glUniform3f(lightColor_, l.lightColor.x, l.lightColor.y, l.lightColor.z);
  glUniform3f(ambient_, l.ambient.x, l.ambient.y, l.ambient.z);
  glUniform3f(eye_, l.eye.x, l.eye.y, l.eye.z);
  glUniform3f(fog_, l.fog.x, l.fog.y, l.fog.z);
  glUniform2f(fogRange_, l.fogRange.x, l.fogRange.y);
}

}  // namespace desktop
