#include "platform/desktop/SceneRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystemManager.h"

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace desktop {

namespace {
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vEmission;
void main() {
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vColor = aColor;
  vEmission = aEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

// Share of a surface's colour it shows in the shade of a lit scene.
constexpr float kAmbient = 0.35f;
// The haze starts at this share of the camera's far plane and is complete at the plane.
constexpr float kFogStart = 0.35f;

// World to OpenGL eye space: the camera looks along its +z; eye space looks along −z.
glm::mat4 ViewMatrix(const engine::Transform* camera) {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), camera->position()) * glm::mat4_cast(camera->rotation());
  return glm::scale(glm::mat4(1.0f), {1, 1, -1}) * glm::inverse(world);
}
}  // namespace

SceneRenderer::SceneRenderer()
    : program_("scene", kVertexShader, SceneLighting::FragmentShader()), lighting_(program_) {
  viewProjectionLocation_ = program_.Uniform("uViewProjection");
  for (size_t i = 0; i < meshes_.size(); ++i)
    meshes_[i].Upload(PrimitiveMesh::Build(static_cast<engine::PrimitiveType>(i)));
}

void SceneRenderer::Collect(engine::Camera*& camera, engine::Light*& light) {
  for (auto& copies : opaque_) copies.clear();
  for (auto& copies : blended_) copies.clear();
  engine::World::Instance().ForEachSceneObject(false, [&](engine::GameObject* go) {
    for (const auto& c : go->components()) {
      if (auto* r = dynamic_cast<engine::Renderer*>(c.get())) {
        if (!r->enabled()) continue;
        const engine::Color& colour = r->material.color;
        const engine::Color& glow = r->material.emission;
        auto& copies = (colour.a >= 1.0f ? opaque_ : blended_)[static_cast<size_t>(r->shape)];
        const glm::mat4 model = r->transform()->localToWorldMatrix();
        const float* m = glm::value_ptr(model);
        copies.insert(copies.end(), m, m + 16);
        copies.insert(copies.end(), {colour.r, colour.g, colour.b, colour.a, glow.r, glow.g, glow.b, 0.0f});
      } else if (auto* cam = dynamic_cast<engine::Camera*>(c.get())) {
        if (cam->enabled() && engine::Camera::DrawsOver(cam, camera)) camera = cam;
      } else if (auto* l = dynamic_cast<engine::Light*>(c.get())) {
        if (!light && l->enabled() && l->type == engine::LightType::Directional) light = l;
      }
    }
    return true;
  });
}

void SceneRenderer::DrawShapes(std::array<std::vector<float>, 6>& copies) {
  using engine::PrimitiveType;
  // The eye-space mirror of ViewMatrix turns outward faces clockwise on the screen. Closed shapes
  // skip their back faces; planes and quads are seen from both sides.
  glFrontFace(GL_CW);
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const auto type = static_cast<PrimitiveType>(i);
    if (type == PrimitiveType::Plane || type == PrimitiveType::Quad) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    meshes_[i].DrawCopies(copies[i]);
  }
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::Draw(int width, int height) {
  engine::Camera* camera = nullptr;
  engine::Light* light = nullptr;
  Collect(camera, light);

  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  const glm::mat4 viewProjection =
      glm::perspective(glm::radians(camera->fieldOfView), static_cast<float>(width) / static_cast<float>(height),
                       camera->nearClipPlane, camera->farClipPlane) *
      ViewMatrix(camera->transform());
  const engine::Vector3 lightDirection = light ? light->transform()->forward() : engine::Vec3::down;
  const engine::Color& background = camera->backgroundColor;
  const bool sky = camera->clearFlags == engine::CameraClearFlags::Skybox;
  if (!sky) {
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const engine::Color lc = light ? light->color : engine::Color::Black();
  const float strength = light ? light->intensity * (1.0f - kAmbient) : 0.0f;
  const float ambient = light ? kAmbient : 1.0f;  // an unlit scene shows its flat colours
  const engine::Color fog = sky ? SkyPass::Horizon(background) : background;
  SceneLighting lighting;
  lighting.lightDirection = lightDirection;
  lighting.lightColor = glm::vec3(lc.r, lc.g, lc.b) * strength;
  lighting.ambient = glm::vec3(ambient);
  lighting.eye = camera->transform()->position();
  lighting.fog = {fog.r, fog.g, fog.b};
  lighting.fogRange = {camera->farClipPlane * kFogStart, camera->farClipPlane};

  // Pixels one metre covers at one metre's distance.
  const float pointScale = static_cast<float>(height) / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));

  program_.Use();
  lighting_.Apply(lighting);
  glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // Every shape's copies in one draw, and the figures; opaque shapes first, so that see-through
  // ones blend over what lies behind them.
  DrawShapes(opaque_);
  figures_.Draw(viewProjection, lighting, pointScale, engine::Time::deltaTime());
  // The sky only where nothing stands, so its pixels are shaded once; see-through shapes and
  // particles blend over it.
  if (sky) sky_.Draw(glm::inverse(viewProjection), background, lightDirection, light != nullptr);
  program_.Use();
  DrawShapes(blended_);

  particles_.Draw(engine::ParticleSystemManager::Get().systems(), viewProjection, pointScale);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace desktop
