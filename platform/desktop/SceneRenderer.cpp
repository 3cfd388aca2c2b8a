#include "platform/desktop/SceneRenderer.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace desktop {

namespace {
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  fragColor = vec4(uColor.rgb * (uAmbient + uLightColor * diffuse), uColor.a);
}
)";

// Share of a surface's colour it shows in the shade of a lit scene.
constexpr float kAmbient = 0.35f;

unsigned Compile(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
    engine::Debug::LogError(std::string("Desktop: shader does not compile: ") + text);
  }
  return shader;
}

// The object's local-to-world matrix, built down the parent chain.
glm::mat4 LocalToWorld(const engine::Transform* t) {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                    glm::scale(glm::mat4(1.0f), t->localScale());
  return t->parent() ? LocalToWorld(t->parent()) * local : local;
}

// World to OpenGL eye space: the camera looks along its +z; eye space looks along −z.
glm::mat4 ViewMatrix(const engine::Transform* camera) {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), camera->position()) * glm::mat4_cast(camera->rotation());
  return glm::scale(glm::mat4(1.0f), {1, 1, -1}) * glm::inverse(world);
}
}  // namespace

SceneRenderer::SceneRenderer() {
  unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  int ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetProgramInfoLog(program_, sizeof(text), nullptr, text);
    engine::Debug::LogError(std::string("Desktop: shader program does not link: ") + text);
  }
  glDeleteShader(vs);
  glDeleteShader(fs);
  mvpLocation_ = glGetUniformLocation(program_, "uMvp");
  normalLocation_ = glGetUniformLocation(program_, "uNormalMatrix");
  colorLocation_ = glGetUniformLocation(program_, "uColor");
  lightDirLocation_ = glGetUniformLocation(program_, "uLightDirection");
  lightColorLocation_ = glGetUniformLocation(program_, "uLightColor");
  ambientLocation_ = glGetUniformLocation(program_, "uAmbient");
  for (size_t i = 0; i < meshes_.size(); ++i)
    meshes_[i].Upload(PrimitiveMesh::Build(static_cast<engine::PrimitiveType>(i)));
}

SceneRenderer::~SceneRenderer() {
  if (program_) glDeleteProgram(program_);
}

void SceneRenderer::Collect(engine::Camera*& camera, engine::Light*& light) {
  drawQueue_.clear();
  blended_.clear();
  engine::Camera* anyCamera = nullptr;
  engine::World::Instance().ForEachSceneObject(false, [&](engine::GameObject* go) {
    for (const auto& c : go->components()) {
      if (auto* r = dynamic_cast<engine::Renderer*>(c.get())) {
        if (r->enabled()) (r->material.color.a >= 1.0f ? drawQueue_ : blended_).push_back(r);
      } else if (auto* cam = dynamic_cast<engine::Camera*>(c.get())) {
        if (!cam->enabled()) continue;
        if (!anyCamera) anyCamera = cam;
        if (!camera && go->CompareTag("MainCamera")) camera = cam;
      } else if (auto* l = dynamic_cast<engine::Light*>(c.get())) {
        if (!light && l->enabled() && l->type == engine::LightType::Directional) light = l;
      }
    }
    return true;
  });
  if (!camera) camera = anyCamera;
  // Opaque shapes first, so that see-through ones blend over what lies behind them.
  drawQueue_.insert(drawQueue_.end(), blended_.begin(), blended_.end());
}

void SceneRenderer::Draw(int width, int height) {
  engine::Camera* camera = nullptr;
  engine::Light* light = nullptr;
  Collect(camera, light);

  glViewport(0, 0, width, height);
  const engine::Color sky = camera ? camera->backgroundColor : engine::Color::Black();
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || width <= 0 || height <= 0) return;

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // quads and planes are seen from both sides
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);

  const glm::mat4 viewProjection =
      glm::perspective(glm::radians(camera->fieldOfView), static_cast<float>(width) / static_cast<float>(height),
                       camera->nearClipPlane, camera->farClipPlane) *
      ViewMatrix(camera->transform());
  const engine::Vector3 lightDirection = light ? light->transform()->forward() : engine::Vec3::down;
  const engine::Color lc = light ? light->color : engine::Color::Black();
  const float strength = light ? light->intensity * (1.0f - kAmbient) : 0.0f;
  const float ambient = light ? kAmbient : 1.0f;  // an unlit scene shows its flat colours
  glUniform3f(lightDirLocation_, lightDirection.x, lightDirection.y, lightDirection.z);
  glUniform3f(lightColorLocation_, lc.r * strength, lc.g * strength, lc.b * strength);
  glUniform3f(ambientLocation_, ambient, ambient, ambient);

  for (const engine::Renderer* r : drawQueue_) {
    const glm::mat4 model = LocalToWorld(r->transform());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const glm::mat4 mvp = viewProjection * model;
    const engine::Color& c = r->material.color;
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(normalLocation_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(colorLocation_, c.r, c.g, c.b, c.a);
    meshes_[static_cast<size_t>(r->shape)].Draw();
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace desktop
