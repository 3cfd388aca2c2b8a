/*
 * Records shapes in two parallel stores: each shape holds an index range into one shared point
 * array, so both are cleared together.
 */
#include "platform/ui/VectorGraphic.h"

namespace engine {

VectorGraphic::VectorGraphic() { raycastTarget = false; }

void VectorGraphic::Clear() {
  shapes_.clear();
  points_.clear();
}

void VectorGraphic::Add(Kind kind, std::span<const Vector2> points, Color color, float width, float radius,
                        bool closed) {
  // The start index must be read before the points are appended: with 4 stored, a triangle gets
  // first 4, count 3.
  const int first = static_cast<int>(points_.size()), count = static_cast<int>(points.size());
  shapes_.push_back({kind, first, count, color, width, radius, closed});
  points_.insert(points_.end(), points.begin(), points.end());
}

void VectorGraphic::Polygon(std::span<const Vector2> points, Color color) {
  // Fewer than three points enclose no area and are silently dropped.
  if (points.size() >= 3) Add(Kind::Polygon, points, color, 0, 0, true);
}

void VectorGraphic::Line(std::span<const Vector2> points, Color color, float width, bool closed) {
  if (points.size() >= 2) Add(Kind::Line, points, color, width, 0, closed);
}

void VectorGraphic::Disc(Vector2 centre, float radius, Color color) {
  Add(Kind::Disc, {&centre, 1}, color, 0, radius, false);
}

void VectorGraphic::Ring(Vector2 centre, float radius, Color color, float width) {
  Add(Kind::Ring, {&centre, 1}, color, width, radius, false);
}

}  // namespace engine
