#pragma once
// An axis-aligned rectangle on the reference canvas (origin bottom-left, y up).
#include "platform/engine/Math.h"

namespace engine {

/// A rectangle given by its lower-left corner and size.
struct Rect {
  /// Lower-left corner and size, in canvas units.
  float x = 0, y = 0, width = 0, height = 0;

  /// The lower-left corner.
  Vector2 min() const { return {x, y}; }
  /// The upper-right corner.
  Vector2 max() const { return {x + width, y + height}; }
  /// The middle.
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// True when p lies inside or on the edge.
  bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
