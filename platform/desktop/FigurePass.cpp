/*
 * Draws the figures in two stages each frame. Collect culls them against the view and writes one
 * fixed-size record per visible figure, plus, for each mesh, a list of the record numbers that use
 * it. Draw then uploads the records and the joined lists and issues one instanced draw per
 * non-empty list, in which the vertex shader goes from instance to list entry to record to bone.
 * The record layout is therefore shared by Collect and the shader text, and meshes_, lists_ and
 * the joined list must keep the same order.
 */
#include "platform/desktop/FigurePass.h"

#include "platform/desktop/GlStream.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/figures/Figure.h"
#include "platform/figures/FigureSystem.h"

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace desktop {

namespace {
// Per figure in the buffer texture: three rows of each bone's matrix, then the colours.
constexpr int kBoneTexels = 3;
// The length of one figure's record, used for the shader's stride and for the figure limit; what
// Collect pushes per figure must add up to exactly this.
constexpr int kFigureTexels = engine::kFigureBones * kBoneTexels + kFigureColours;
// A figure that shows at least this many pixels tall is drawn in full detail.
constexpr float kNearPixels = 110;

// Index of a piece's mesh (and draw list) at a detail level.
size_t MeshIndex(FigurePiece piece, FigureDetail detail) {
  // HardHat (4) at Far (1) gives 4 * 2 + 1 = 9; the constructor undoes this with 9 / 2 = 4 and 9 %
  // 2 = 1.
  return static_cast<size_t>(piece) * kFigureDetails + static_cast<size_t>(detail);
}

// The vertex shader places each vertex with its figure's bone: the instance is an entry of the
// mesh's draw list, which names the figure.
const char* VertexShader() {
  // Static, so the text is built once and the returned pointer stays valid. The record length and
  // the offset of the colours are spliced in from the constants above. Bone and colour numbers
  // arrive as floats, so the shader adds 0.5 before truncating them.
  static const std::string source = engine::Str("#version 330 core\n", SceneLighting::VertexFunctions(), R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aPart;
uniform mat4 uViewProjection;
uniform samplerBuffer uFigures;
uniform isamplerBuffer uList;
uniform int uListStart;
void main() {
  int figure = texelFetch(uList, uListStart + gl_InstanceID).r * )",
                                                kFigureTexels, R"(;
  int bone = figure + int(aPart.x + 0.5) * 3;
  mat4 m = transpose(mat4(texelFetch(uFigures, bone), texelFetch(uFigures, bone + 1), texelFetch(uFigures, bone + 2),
                          vec4(0.0, 0.0, 0.0, 1.0)));
  vec4 world = m * vec4(aPosition, 1.0);
  vec4 colour = texelFetch(uFigures, figure + )",
                                                engine::kFigureBones * kBoneTexels, R"( + int(aPart.y + 0.5));
  Shade(world.xyz, mat3(m) * aNormal, colour, vec3(0.0));
  gl_Position = uViewProjection * world;
}
)");
  return source.c_str();
}

// Whether a sphere lies at least partly inside the view of viewProjection (its six planes).
bool InView(const glm::mat4& vp, const glm::vec3& centre, float radius) {
  const glm::vec4 c(centre, 1.0f);
  // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the last row plus or
  // minus one of the others.
  const glm::vec4 row[4] = {glm::row(vp, 0), glm::row(vp, 1), glm::row(vp, 2), glm::row(vp, 3)};
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec4 plane = row[3] + side * row[axis];
      // The planes are not normalised, so the radius is scaled by the normal's length instead. A
      // sphere just outside a corner of the view can still pass, which costs only a needless draw.
      if (glm::dot(plane, c) < -radius * glm::length(glm::vec3(plane))) return false;
    }
  return true;
}

// The meshes a figure of look is drawn with, besides the body.
template <typename F>
void PiecesOf(const engine::FigureLook& look, F&& add) {
  using engine::FigureGarment;
  using engine::FigureHair;
  using engine::FigureHeadwear;
  // Hair, headwear and garment are chosen independently, so a figure adds at most three pieces:
  // long hair, a cap and a bag, for example.
  if (look.hair == FigureHair::Short) add(FigurePiece::ShortHair);
  if (look.hair == FigureHair::Long) add(FigurePiece::LongHair);
  if (look.headwear == FigureHeadwear::Cap) add(FigurePiece::Cap);
  if (look.headwear == FigureHeadwear::HardHat) add(FigurePiece::HardHat);
  if (look.garment == FigureGarment::Apron) add(FigurePiece::Apron);
  if (look.garment == FigureGarment::Vest) add(FigurePiece::Vest);
  if (look.garment == FigureGarment::Bag) add(FigurePiece::Bag);
  if (look.garment == FigureGarment::Stripes) add(FigurePiece::Stripes);
}

glm::vec4 Texel(const engine::Color& c) { return {c.r, c.g, c.b, 1.0f}; }
}  // namespace

// lighting_ is built from program_, so program_ must stay declared before it in the class.
FigurePass::FigurePass()
    : program_("figure", VertexShader(), SceneLighting::FragmentShader()), lighting_(program_) {
  viewProjectionLocation_ = program_.Uniform("uViewProjection");
  figuresLocation_ = program_.Uniform("uFigures");
  listLocation_ = program_.Uniform("uList");
  listStartLocation_ = program_.Uniform("uListStart");
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const FigureMesh mesh =
        FigureMesh::Build(static_cast<FigurePiece>(i / kFigureDetails), static_cast<FigureDetail>(i % kFigureDetails));
    Mesh& m = meshes_[i];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(FigureVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // The vertex array records this binding, so it has to be made while m.vao is bound; Draw then
    // binds only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(FigureVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(FigureVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(FigureVertex, normal)));
    glEnableVertexAttribArray(2);
    // Reads two floats starting at bone, so colour must stay directly behind it in FigureVertex.
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(FigureVertex, bone)));
    m.indexCount = static_cast<int>(mesh.indices.size());
  }
  glBindVertexArray(0);
  for (auto [buffer, texture, format] : {std::tuple{&figureBuffer_, &figureTexture_, GL_RGBA32F},
                                         std::tuple{&listBuffer_, &listTexture_, GL_R32I}}) {
    glGenBuffers(1, buffer);
    glBindBuffer(GL_TEXTURE_BUFFER, *buffer);
    // Room for a single RGBA32F texel, just to give the buffer a store. The capacities still say
    // 0, so the first upload reallocates; the texture stays attached to the buffer and sees the
    // new store.
    glBufferData(GL_TEXTURE_BUFFER, 16, nullptr, GL_STREAM_DRAW);
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_BUFFER, *texture);
    glTexBuffer(GL_TEXTURE_BUFFER, format, *buffer);
  }
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  GLint texels = 0;
  glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &texels);
  // Rounds down, so that only whole records count.
  maxFigures_ = texels / kFigureTexels;
}

FigurePass::~FigurePass() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.ibo);
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteTextures(1, &figureTexture_);
  glDeleteTextures(1, &listTexture_);
  glDeleteBuffers(1, &figureBuffer_);
  glDeleteBuffers(1, &listBuffer_);
}

int FigurePass::Collect(const glm::mat4& viewProjection, const glm::vec3& eye, float pointScale) {
  figureData_.clear();
  for (auto& list : lists_) list.clear();
  int drawn = 0;
  for (const engine::Figure* figure : engine::FigureSystem::Get().figures()) {
    const engine::FigureLook& look = figure->look;
    const glm::mat4 model = figure->transform()->localToWorldMatrix();
    // The sphere's radius is the full height, leaving room for limbs stretched out: at a height of
    // 1.8 it is centred 0.9 up and reaches 0.9 past either end.
    const glm::vec3 middle(model * glm::vec4(0, look.height * 0.5f, 0, 1));
    if (!InView(viewProjection, middle, look.height)) continue;
    // Tested after the view check, so figures out of view use up no room. Once the buffer is full
    // the remaining figures are skipped for this frame, and the warning is logged only the first
    // time.
    if (drawn == maxFigures_) {
      if (!warned_) engine::Debug::LogWarning(engine::Str("Figures: only ", maxFigures_, " fit the drawing's buffer"));
      warned_ = true;
      break;
    }
    engine::FigureSkeleton::Pose(look, figure->pose, model, bones_);
    // Rows rather than columns, since the last row of a bone's matrix is left out and the shader
    // puts it back before transposing.
    for (const glm::mat4& bone : bones_)
      for (int row = 0; row < kBoneTexels; ++row) figureData_.push_back(glm::row(bone, row));
    // Must follow the order of FigureColour, because a vertex's colour number indexes straight
    // into these texels.
    for (const engine::Color& c : {look.skin, look.shirt, look.trousers, look.hairColor, look.shoes, look.garmentColor,
                                   look.headwearColor, look.trim, look.eyes})
      figureData_.push_back(Texel(c));
    // With a pointScale of 1000, a figure 1.8 tall covers 180 pixels at distance 10 (Near) and 90
    // at distance 20 (Far). The lower bound of 0.1 avoids dividing by zero when the eye is at the
    // figure.
    const float pixels = look.height * pointScale / std::max(glm::distance(eye, middle), 0.1f);
    const FigureDetail detail = pixels >= kNearPixels ? FigureDetail::Near : FigureDetail::Far;
    // drawn is the number of the record just written, which is what the shader multiplies by the
    // record length.
    lists_[MeshIndex(FigurePiece::Body, detail)].push_back(drawn);
    PiecesOf(look, [&](FigurePiece piece) { lists_[MeshIndex(piece, detail)].push_back(drawn); });
    ++drawn;
  }
  return drawn;
}

void FigurePass::Draw(const glm::mat4& viewProjection, const SceneLighting& lighting, float pointScale, float dt,
                      PassProfile& profile) {
  // Comes before the early return, so it runs even when no figure is in view, and before Collect
  // reads the poses.
  engine::FigureSystem::Get().UpdatePoses(dt);
  if (Collect(viewProjection, lighting.eye, pointScale) == 0) return;
  allLists_.clear();
  for (const auto& list : lists_) allLists_.insert(allLists_.end(), list.begin(), list.end());
  StreamToBuffer(GL_TEXTURE_BUFFER, figureBuffer_, figureCapacity_, figureData_.data(),
                 figureData_.size() * sizeof(glm::vec4));
  StreamToBuffer(GL_TEXTURE_BUFFER, listBuffer_, listCapacity_, allLists_.data(), allLists_.size() * sizeof(int32_t));
  glBindBuffer(GL_TEXTURE_BUFFER, 0);

  // The program must be current before any uniform is set, as glUniform calls act on the current
  // program.
  program_.Use();
  lighting_.Apply(lighting);
  glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_BUFFER, figureTexture_);
  glUniform1i(figuresLocation_, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_BUFFER, listTexture_);
  glUniform1i(listLocation_, 1);
  // Outward faces turn clockwise on the screen through the scene's mirrored eye space.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  // gl_InstanceID starts from 0 in each draw, so the shader needs the place where the mesh's list
  // begins. Lists of 3, 0 and 2 figures start at 0, nowhere (skipped) and 3.
  int start = 0;
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const auto count = static_cast<GLsizei>(lists_[i].size());
    if (count == 0) continue;
    glUniform1i(listStartLocation_, start);
    glBindVertexArray(meshes_[i].vao);
    glDrawElementsInstanced(GL_TRIANGLES, meshes_[i].indexCount, GL_UNSIGNED_INT, nullptr, count);
    profile.CountDraw(static_cast<uint64_t>(meshes_[i].indexCount / 3) * static_cast<uint64_t>(count));
    start += count;
  }
  // Turns culling off again and unbinds both texture units, ending with unit 0 active.
  glDisable(GL_CULL_FACE);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
}

}  // namespace desktop
