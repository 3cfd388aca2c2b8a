#include "platform/desktop/SceneRenderer.h"

#include "platform/engine/Atmosphere.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystemManager.h"

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace desktop {

namespace {
// The shapes' vertex shader: each copy's model matrix and colours come with the instance.
const char* VertexShader() {
  static const std::string source = engine::Str("#version 330 core\n", SceneLighting::VertexFunctions(), R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProjection;
void main() {
  // Normals go through the inverse transpose of the model's 3 × 3 part; its cofactor matrix is that
  // times the determinant, which normalizing takes out but for the sign.
  mat3 m = mat3(aModel);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec4 world = aModel * vec4(aPosition, 1.0);
  Shade(world.xyz, cofactor * aNormal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0), aColor, aEmission.rgb);
  gl_Position = uViewProjection * world;
}
)");
  return source.c_str();
}

// Share of a surface's colour it shows in the shade of a lit scene.
constexpr float kAmbient = 0.35f;
// The haze starts at this share of the camera's far plane and is complete at the plane.
constexpr float kFogStart = 0.35f;

// The radius of the sphere round each primitive's model (by engine::PrimitiveType), at unit scale:
// sphere 1 across; capsule and cylinder 2 high by 1 across; cube 1; plane 10 × 10; quad 1 × 1.
constexpr std::array<float, 6> kShapeRadius{0.5f, 1.1181f, 1.1181f, 0.8661f, 7.0711f, 0.7072f};
// A round shape whose bounding sphere shows at least this many pixels across (radius) on the
// screen is drawn at the level of detail of the same index or a finer one; below the last, at the
// coarsest.
constexpr std::array<float, PrimitiveMesh::kDetails - 1> kDetailPixels{20.0f, 6.0f};

// The six planes of the view frustum of a view-projection matrix, each (normal, distance) with the
// normal pointing inwards: a point p lies inside when dot(normal, p) + distance >= 0 for all six.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]}, row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]}, row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  std::array<glm::vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

// The radius of the sphere round a copy of shape with model matrix model.
float BoundingRadius(const glm::mat4& model, engine::PrimitiveType shape) {
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return kShapeRadius[static_cast<size_t>(shape)] * scale;
}

// Whether a sphere may show inside the frustum: it is not wholly behind any of the planes.
bool MayShow(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

// The level of detail of a copy of shape whose bounding sphere shows pixels across (radius).
int DetailOf(engine::PrimitiveType shape, float pixels) {
  using engine::PrimitiveType;
  if (shape != PrimitiveType::Sphere && shape != PrimitiveType::Capsule && shape != PrimitiveType::Cylinder) return 0;
  int detail = 0;
  while (detail < static_cast<int>(kDetailPixels.size()) && pixels < kDetailPixels[static_cast<size_t>(detail)])
    ++detail;
  return detail;
}

// A transform's pose relative to its parent as a matrix: scale, then rotation, then position.
glm::mat4 LocalMatrix(const engine::Transform* t) {
  const glm::mat3 turn = glm::mat3_cast(t->localRotation());
  const engine::Vector3& scale = t->localScale();
  return {glm::vec4(turn[0] * scale.x, 0), glm::vec4(turn[1] * scale.y, 0), glm::vec4(turn[2] * scale.z, 0),
          glm::vec4(t->localPosition(), 1)};
}

void AddCopy(std::vector<float>& copies, const glm::mat4& model, const engine::Color& colour, const engine::Color& glow) {
  const float* m = glm::value_ptr(model);
  copies.insert(copies.end(), m, m + 16);
  copies.insert(copies.end(), {colour.r, colour.g, colour.b, colour.a, glow.r, glow.g, glow.b, 0.0f});
}

// World to OpenGL eye space: the camera looks along its +z; eye space looks along −z.
glm::mat4 ViewMatrix(const engine::Transform* camera) {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), camera->position()) * glm::mat4_cast(camera->rotation());
  return glm::scale(glm::mat4(1.0f), {1, 1, -1}) * glm::inverse(world);
}
}  // namespace

SceneRenderer::SceneRenderer()
    : program_("scene", VertexShader(), SceneLighting::FragmentShader()), lighting_(program_) {
  viewProjectionLocation_ = program_.Uniform("uViewProjection");
  for (size_t i = 0; i < meshes_.size(); ++i)
    meshes_[i].Upload(PrimitiveMesh::Build(static_cast<engine::PrimitiveType>(i / PrimitiveMesh::kDetails),
                                           static_cast<int>(i % PrimitiveMesh::kDetails)));
}

engine::Light* SceneRenderer::FindLight() {
  engine::Light* light = light_.get();
  if (light && light->isActiveAndEnabled() && light->type == engine::LightType::Directional) return light;
  if (lightSearchedAt_ == engine::Renderer::listChanges()) return nullptr;
  lightSearchedAt_ = engine::Renderer::listChanges();
  light_ = nullptr;
  for (engine::Light* l : engine::Object::FindObjectsOfType<engine::Light>())
    if (l->enabled() && l->type == engine::LightType::Directional) {
      light_ = l;
      return l;
    }
  return nullptr;
}

void SceneRenderer::DrawShapes(Copies& copies, PassProfile& profile) {
  using engine::PrimitiveType;
  // The eye-space mirror of ViewMatrix turns outward faces clockwise on the screen. Closed shapes
  // skip their back faces; planes and quads are seen from both sides.
  glFrontFace(GL_CW);
  for (size_t i = 0; i < meshes_.size(); ++i) {
    if (copies[i].empty()) continue;
    const auto type = static_cast<PrimitiveType>(i / PrimitiveMesh::kDetails);
    if (type == PrimitiveType::Plane || type == PrimitiveType::Quad) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    meshes_[i].DrawCopies(copies[i]);
    profile.CountDraw(meshes_[i].triangles() * (copies[i].size() / GlMesh::kCopyFloats));
  }
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::SortCopies(const glm::mat4& viewProjection, const glm::vec3& eye, float pointScale) {
  for (auto& copies : opaque_) copies.clear();
  for (auto& copies : blended_) copies.clear();
  opaqueOrder_.clear();
  opaqueFound_.clear();
  blendedFound_.clear();
  const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProjection);
  // Renderers join the list as their objects wake, so siblings mostly follow one another: their
  // parent's world matrix is worked out once for the run of them.
  const engine::Transform* parent = nullptr;
  glm::mat4 parentWorld(1.0f);
  for (const engine::Renderer* r : engine::Renderer::enabledRenderers()) {
    const engine::Transform* t = r->transform();
    if (t->parent() != parent) {
      parent = t->parent();
      parentWorld = parent ? parent->localToWorldMatrix() : glm::mat4(1.0f);
    }
    const glm::mat4 model = parentWorld * LocalMatrix(t);
    const glm::vec3 centre(model[3]);
    const float radius = BoundingRadius(model, r->shape);
    if (!MayShow(planes, centre, radius)) continue;
    const float pixels = radius * pointScale / std::max(glm::distance(eye, centre), 1e-3f);
    const size_t mesh = static_cast<size_t>(r->shape) * PrimitiveMesh::kDetails +
                        static_cast<size_t>(DetailOf(r->shape, pixels));
    const engine::Material& m = r->material;
    if (m.color.a >= 1.0f) {
      // Ordered by mesh, then nearest first: a squared distance's bits order as the distance does.
      const float near = glm::dot(centre - eye, centre - eye);
      uint32_t bits = 0;
      std::memcpy(&bits, &near, sizeof bits);
      opaqueOrder_.push_back({(static_cast<uint64_t>(mesh) << 32) | bits, static_cast<uint32_t>(opaqueFound_.size())});
      opaqueFound_.push_back({model, m.color, m.emission});
    } else {
      blendedFound_.push_back({r->creationOrder(), mesh, {model, m.color, m.emission}});
    }
  }
  std::sort(opaqueOrder_.begin(), opaqueOrder_.end(), [](const Order& a, const Order& b) { return a.key < b.key; });
  for (const Order& o : opaqueOrder_) {
    const Found& f = opaqueFound_[o.index];
    AddCopy(opaque_[static_cast<size_t>(o.key >> 32)], f.model, f.colour, f.glow);
  }
  std::sort(blendedFound_.begin(), blendedFound_.end(),
            [](const Blended& a, const Blended& b) { return a.order < b.order; });
  for (const Blended& b : blendedFound_) AddCopy(blended_[b.mesh], b.found.model, b.found.colour, b.found.glow);
}

void SceneRenderer::Draw(int width, int height, PassProfile& profile) {
  engine::Camera* camera = engine::Camera::Current();
  engine::Light* light = FindLight();

  profile.Begin(DrawPass::Clear);
  glViewport(0, 0, width, height);
  // The sky covers every pixel nothing stands on, so under a sky only the depth is cleared: writing
  // the colour of every pixel once more is a share of a software-drawn frame. A plain background
  // is the clear colour.
  const bool sky = camera && camera->clearFlags == engine::CameraClearFlags::Skybox && width > 0 && height > 0;
  const engine::Color clear = camera && !sky ? camera->backgroundColor : engine::Color::Black();
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  const glm::mat4 viewProjection =
      glm::perspective(glm::radians(camera->fieldOfView), static_cast<float>(width) / static_cast<float>(height),
                       camera->nearClipPlane, camera->farClipPlane) *
      ViewMatrix(camera->transform());
  const engine::Vector3 lightDirection = light ? light->transform()->forward() : engine::Vec3::down;
  // The sky and weather travel with the sun; without them the sky is made from the background.
  const engine::Atmosphere* air = light ? light->GetComponent<engine::Atmosphere>() : nullptr;
  if (air && !air->enabled()) air = nullptr;
  const engine::Color& background = camera->backgroundColor;
  const engine::Color zenith = air ? air->zenith : background;
  const engine::Color horizon = air ? air->horizon : SkyPass::Horizon(background);

  // Opaque surfaces replace what lies behind them, so blending stays off until the see-through
  // ones: reading back every covered pixel is much of what a software-drawn frame costs.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  const engine::Color lc = light ? light->color : engine::Color::Black();
  const float strength = light ? light->intensity * (1.0f - kAmbient) : 0.0f;
  // An unlit scene shows its flat colours.
  const glm::vec3 ambient = !light ? glm::vec3(1.0f) : air ? glm::vec3(air->ambient.r, air->ambient.g, air->ambient.b)
                                                           : glm::vec3(kAmbient);
  const engine::Color fog = sky ? horizon : background;
  const float hazeEnd = air && air->hazeDistance > 0 ? std::min(air->hazeDistance, camera->farClipPlane)
                                                     : camera->farClipPlane;
  SceneLighting lighting;
  lighting.lightDirection = lightDirection;
  lighting.lightColor = glm::vec3(lc.r, lc.g, lc.b) * strength;
  lighting.ambient = ambient;
  lighting.wetness = air ? air->wetness : 0.0f;
  lighting.eye = camera->transform()->position();
  lighting.fog = {fog.r, fog.g, fog.b};
  lighting.fogRange = {hazeEnd * kFogStart, hazeEnd};

  // Pixels one metre covers at one metre's distance.
  const float pointScale = static_cast<float>(height) / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));

  program_.Use();
  lighting_.Apply(lighting);
  glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  profile.Begin(DrawPass::Sort);
  SortCopies(viewProjection, lighting.eye, pointScale);
  profile.Begin(DrawPass::Opaque);
  // Every mesh's copies in one draw, and the figures; opaque shapes first, nearest first so that
  // the depth test turns away the hidden pixels before they are shaded, and see-through ones after
  // them to blend over what lies behind.
  DrawShapes(opaque_, profile);
  profile.Begin(DrawPass::Figures);
  figures_.Draw(viewProjection, lighting, pointScale, engine::Time::deltaTime(), profile);
  // The sky only where nothing stands, so its pixels are shaded once; see-through shapes and
  // particles blend over it.
  profile.Begin(DrawPass::Sky);
  if (sky) {
    sky_.Draw(glm::inverse(viewProjection), zenith, horizon, lightDirection, !light ? 0.0f : air ? air->sunGlow : 1.0f);
    profile.CountDraw(1);
  }
  profile.Begin(DrawPass::Blended);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  DrawShapes(blended_, profile);

  profile.Begin(DrawPass::Particles);
  particles_.Draw(engine::ParticleSystemManager::Get().systems(), viewProjection, pointScale, profile);
  if (air && air->rain > 0) {
    rain_.Draw(viewProjection, lighting.eye, air->rain, engine::Time::time());
    profile.CountDraw(1);
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace desktop
