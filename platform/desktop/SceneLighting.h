#pragma once
// The light a frame's lit surfaces share: the sun's direction and colour, the sky's ambient light,
// how wet the ground is and the horizon's haze. Every lit pass (shapes, figures) shades with the same shader code and
// the same values, so a figure stands in the same light as the street it walks on.
#include "platform/desktop/GlProgram.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace desktop {

/// One frame's light.
struct SceneLighting {
  /// The direction the sun shines in, its colour times its strength, and the ambient light.
  glm::vec3 lightDirection{0, -1, 0}, lightColor{0, 0, 0}, ambient{1, 1, 1};
  /// How wet the ground is, 0–1: level surfaces near the ground darken with it.
  float wetness = 0;
  /// The camera's position, the haze's colour and the distances where it starts and is complete.
  glm::vec3 eye{0, 0, 0}, fog{0, 0, 0};
  glm::vec2 fogRange{1, 2};

  /// GLSL for a lit pass's vertex shader, after its #version line: Shade(world position, normal,
  /// colour, emitted colour) lights the vertex for the fragment shader.
  static const char* VertexFunctions();
  /// The fragment shader of lit passes; it reads what Shade wrote.
  static const char* FragmentShader();

  /// The lighting uniforms of one program.
  class Uniforms {
   public:
    /// Finds the uniforms in program.
    explicit Uniforms(const GlProgram& program);
    /// Sets them from lighting on the bound program.
    void Apply(const SceneLighting& lighting) const;

   private:
    int lightDirection_, lightColor_, ambient_, wetness_, eye_, fog_, fogRange_;
  };
};

}  // namespace desktop
