#include "platform/hud/Minimap.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/hud/ViewDirection.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Map units between the pins and markers and the map's edge.
constexpr float kEdgeInset = 9;
// Radii of the target pin and of a marker, and the width of their rims, in map units.
constexpr float kPinRadius = 7, kMarkerRadius = 5, kRimWidth = 2;
// The vehicle's arrowhead: length and half width, in map units.
constexpr float kVehicleLength = 16, kVehicleHalfWidth = 6;
// The frame's width, in map units.
constexpr float kFrameWidth = 3;
// A plane primitive is 10 units across in its object's scale.
constexpr float kPlaneSide = 10;
const Color kRim{0.05f, 0.05f, 0.05f, 0.95f};

Vector2 Ground(const Vector3& v) { return {v.x, v.z}; }

// Turns p clockwise by degrees.
Vector2 Clockwise(const Vector2& p, float degrees) {
  const float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {p.x * cs + p.y * sn, -p.x * sn + p.y * cs};
}

// Distance from p to the segment a–b.
float ToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  const Vector2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

void Minimap::AddStreet(const Vector3& a, const Vector3& b, float width) {
  strips_.push_back({Ground(a), Ground(b), width * 0.5f});
}

void Minimap::AddFootprints(const Transform* root) {
  if (!root) return;
  for (const Renderer* r : root->gameObject()->GetComponentsInChildren<Renderer>(true)) {
    const Transform* t = r->transform();
    const float side = r->shape == PrimitiveType::Plane ? kPlaneSide : 1.0f;
    const Vector3 scale = t->lossyScale() * side;
    Vector3 along = t->forward(), across = t->right();
    along.y = across.y = 0;
    const bool long_ = std::fabs(scale.z) >= std::fabs(scale.x);
    const Vector3 axis = Vec3::Normalized(long_ ? along : across);
    const float length = std::fabs(long_ ? scale.z : scale.x), width = std::fabs(long_ ? scale.x : scale.z);
    const Vector3 c = t->position();
    AddStreet(c - axis * (length * 0.5f), c + axis * (length * 0.5f), width);
  }
}

int Minimap::AddMarker(Transform* at, Color color) {
  markers_.push_back({nextMarker_, at, color});
  return nextMarker_++;
}

void Minimap::RemoveMarker(int id) {
  std::erase_if(markers_, [id](const Marker& m) { return m.id == id; });
}

Vector2 Minimap::MapPoint(const Vector3& world) const {
  const Vector2 d = Ground(world) - centre_;
  const Vector2 right{up_.y, -up_.x};
  return Vector2{glm::dot(d, right), glm::dot(d, up_)} * scale_;
}

void Minimap::LateUpdate() {
  if (!map) return;
  const Vector2 size = map->rectTransform()->size();
  const float half = std::min(size.x, size.y) * 0.5f;
  centre_ = Ground(from ? from->position() : ViewPosition());
  up_ = turnWithView ? Ground(ViewDirection()) : Vector2{0, 1};
  scale_ = range > 0 ? half / range : 1.0f;

  map->Clear();
  const std::array<Vector2, 4> square{{{-half, -half}, {half, -half}, {half, half}, {-half, half}}};
  map->Polygon(square, groundColor);
  DrawStrips(half);
  for (const Marker& m : markers_) {
    if (!m.at || !m.at->gameObject()->activeInHierarchy()) continue;
    const Vector2 p = MapPoint(m.at->position());
    if (std::fabs(p.x) > half - kEdgeInset || std::fabs(p.y) > half - kEdgeInset) continue;
    map->Disc(p, kMarkerRadius, m.color);
    map->Ring(p, kMarkerRadius, kRim, kRimWidth);
  }
  DrawTarget(half);
  DrawVehicle();
  map->Line(square, frameColor, kFrameWidth, true);
}

// Each strip that reaches into the map, as a filled rectangle (the map's clipping cuts it).
void Minimap::DrawStrips(float half) {
  const float reach = half * std::sqrt(2.0f) / scale_;  // metres from the middle to a corner
  for (const Strip& s : strips_) {
    if (ToSegment(centre_, s.a, s.b) > reach + s.halfWidth) continue;
    const Vector2 a = MapPoint({s.a.x, 0, s.a.y}), b = MapPoint({s.b.x, 0, s.b.y});
    const Vector2 ab = b - a;
    const float length = glm::length(ab);
    if (length <= 0) continue;
    const Vector2 n = Vector2{-ab.y, ab.x} * (s.halfWidth * scale_ / length);
    const std::array<Vector2, 4> corners{a + n, b + n, b - n, a - n};
    map->Polygon(corners, streetColor);
  }
}

// The target's pin, held inside the edge on the line towards it when it lies beyond the map.
void Minimap::DrawTarget(float half) {
  targetShown_ = static_cast<bool>(target);
  if (!targetShown_) return;
  Vector2 p = MapPoint(target->position());
  const float edge = half - kEdgeInset, far = std::max(std::fabs(p.x), std::fabs(p.y));
  if (far > edge) p *= edge / far;
  targetPoint_ = p;
  map->Disc(p, kPinRadius, targetColor);
  map->Ring(p, kPinRadius, kRim, kRimWidth);
}

// An arrowhead in the middle, turned to the vehicle's heading on the map.
void Minimap::DrawVehicle() {
  float heading = 0;
  if (from) {
    const Vector3 f = from->forward();
    heading = BearingOnGround({up_.x, 0, up_.y}, f);
  }
  const std::array<Vector2, 4> shape{Clockwise({0, kVehicleLength * 0.6f}, heading),
                                     Clockwise({kVehicleHalfWidth, -kVehicleLength * 0.4f}, heading),
                                     Clockwise({0, -kVehicleLength * 0.2f}, heading),
                                     Clockwise({-kVehicleHalfWidth, -kVehicleLength * 0.4f}, heading)};
  // The notched arrowhead is concave: fill its two halves, then outline it.
  const std::array<Vector2, 3> right{shape[0], shape[1], shape[2]}, left{shape[0], shape[2], shape[3]};
  map->Polygon(right, vehicleColor);
  map->Polygon(left, vehicleColor);
  map->Line(shape, kRim, kRimWidth, true);
}

}  // namespace engine
