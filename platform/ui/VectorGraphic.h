#pragma once
// A widget drawn from shapes its owner writes (a map, a pointer): filled convex polygons, lines,
// discs and rings, in canvas units from the middle of the widget's rectangle with y up, tinted by
// the graphic's colour and cut to the rectangle where clip says so. The shapes live in two flat
// arrays whose storage Clear keeps, so an owner that redraws every frame allocates nothing once
// they have grown.
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

#include <span>
#include <vector>

namespace engine {

/// A widget of drawn shapes; not a click target unless raycastTarget is set.
class VectorGraphic : public Graphic {
 public:
  /// The kinds of shape.
  enum class Kind { Polygon, Line, Disc, Ring };
  /// One shape: its points are points()[first, first + count).
  struct Shape {
    Kind kind;
    int first;
    int count;
    Color color;
    /// Line and ring width, disc and ring radius: canvas units.
    float width;
    float radius;
    /// A line that joins its last point to its first.
    bool closed;
  };

  VectorGraphic();
  VectorGraphic(const VectorGraphic& other) = default;

  /// Whether the shapes are cut to the widget's rectangle.
  bool clip = true;

  /// Removes every shape, keeping the storage.
  void Clear();
  /// A filled convex polygon through points (in either turning order).
  void Polygon(std::span<const Vector2> points, Color color);
  /// A line through points, width wide, closed back to its start when closed.
  void Line(std::span<const Vector2> points, Color color, float width, bool closed = false);
  /// A filled circle.
  void Disc(Vector2 centre, float radius, Color color);
  /// A circle's outline, width wide.
  void Ring(Vector2 centre, float radius, Color color, float width);

  /// The shapes, in drawing order.
  const std::vector<Shape>& shapes() const { return shapes_; }
  /// The points the shapes refer to.
  const std::vector<Vector2>& points() const { return points_; }

 private:
  void Add(Kind kind, std::span<const Vector2> points, Color color, float width, float radius, bool closed);

  std::vector<Shape> shapes_;
  std::vector<Vector2> points_;
};

}  // namespace engine
