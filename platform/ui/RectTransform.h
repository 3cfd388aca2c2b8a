#pragma once
// Where a widget sits on its canvas: anchors in its parent's rectangle, a pivot, a size, and the
// object's Transform for position and scale. The Transform's local position (x, y) is the pivot's
// place relative to the parent's pivot, in canvas units; its local scale scales the widget and
// everything under it. Rotation plays no part in the layout.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class GameObject;

/// The layout of a widget.
class RectTransform final : public Component {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  /// Lower-left anchor as a fraction of the parent's rectangle.
  Vector2 anchorMin{0.5f, 0.5f};
  /// Upper-right anchor as a fraction of the parent's rectangle.
  Vector2 anchorMax{0.5f, 0.5f};
  /// The point of the widget its position refers to, as a fraction of its own size.
  Vector2 pivot{0.5f, 0.5f};
  /// Size added to the span between the anchors (the whole size when the anchors meet).
  Vector2 sizeDelta{100.0f, 100.0f};

  /// The rect transform of go, added when it has none.
  static RectTransform* Of(GameObject* go);

  /// The pivot's position relative to the anchors' reference point.
  Vector2 anchoredPosition() const;
  /// Places the pivot relative to the anchors' reference point.
  void SetAnchoredPosition(const Vector2& position);
  /// The widget's own (unscaled) size.
  Vector2 size() const;
  /// The rectangle relative to the pivot, unscaled.
  Rect rect() const;
  /// The rectangle on the reference canvas, with every scale above applied.
  Rect GetCanvasRect() const;
};

}  // namespace engine
