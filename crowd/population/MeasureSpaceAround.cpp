/*
 * Awake creates the cyan cubes once, one per chord and one for the ray, and Update only moves
 * them, so drawing adds no objects per frame. The closest mesh edge supplies both results: its
 * distance is the circle's radius and its position the foot of the ray. Span places either kind of
 * line.
 */
#include "crowd/population/MeasureSpaceAround.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/navigation/NavMesh.h"

#include <cmath>

namespace crowd {

using engine::Vector3;

namespace {
constexpr float kLineWidth = 0.04f, kRayLength = 2.0f;
const engine::Color kCyan{0, 1, 1, 1};

engine::GameObject* Line(const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::Renderer>(engine::PrimitiveType::Cube)->material.color = kCyan;
  return go;
}

// Stretches a line object from a to b.
void Span(engine::GameObject& line, const Vector3& a, const Vector3& b, const engine::Color& colour) {
  engine::Transform* t = line.transform();
  const Vector3 along = b - a;
  t->SetPosition((a + b) * 0.5f);
  // Coinciding ends, as with radius 0, give no direction, so the old rotation stays. A nearly
  // vertical line, such as the ray, takes forward as its up hint, since up would be parallel to
  // it.
  if (engine::Vec3::SqrMagnitude(along) > 1e-10f)
    t->SetRotation(engine::Quat::LookRotation(along, std::abs(along.y) > 0.99f * glm::length(along) ? engine::Vec3::forward
                                                                                                        : engine::Vec3::up));
  t->SetLocalScale({kLineWidth, kLineWidth, glm::length(along)});
  line.GetComponent<engine::Renderer>()->material.color = colour;
}
}  // namespace

void MeasureSpaceAround::Awake() {
  for (auto& chord : chords_) chord = Line("Space chord");
  ray_ = Line("Space ray");
}

void MeasureSpaceAround::Update() {
  engine::NavMeshHit edge;
  // With no edge found, the last drawing stays where it was.
  if (!engine::NavMesh::FindClosestEdge(transform()->position(), edge, engine::NavMesh::AllAreas)) return;
  DrawCircle(transform()->position(), edge.distance, kCyan);
  if (ray_) Span(*ray_, edge.position, edge.position + engine::Vec3::up * kRayLength, kCyan);
}

void MeasureSpaceAround::DrawCircle(const Vector3& centre, float radius, const engine::Color& colour) {
  auto point = [&](int k) {
    // Points are 12 degrees apart; k = 30 gives the full turn, closing the circle.
    const float a = 2 * engine::Mathf::PI * static_cast<float>(k) / kSegments;
    return centre + radius * Vector3{std::cos(a), 0, std::sin(a)};
  };
  for (int k = 0; k < kSegments; ++k)
    if (engine::GameObject* chord = chords_[static_cast<size_t>(k)].get()) Span(*chord, point(k), point(k + 1), colour);
}

}  // namespace crowd
