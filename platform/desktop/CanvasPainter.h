#pragma once
// The canvases' widgets, drawn with ImGui over the scene.
#include "platform/desktop/TextureCache.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/ui/CanvasGroupState.h"
#include "platform/ui/Rect.h"

#include <utility>
#include <vector>

struct ImDrawList;
struct ImVec2;

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Text;
class VectorGraphic;
}  // namespace engine

namespace desktop {

/// A turn of the canvas plane: canvas point p goes to (a·x + b·y + x0, c·x + d·y + y0).
struct CanvasTurn {
  float a = 1, b = 0, c = 0, d = 1, x0 = 0, y0 = 0;
  /// The point p turned.
  engine::Vector2 operator()(const engine::Vector2& p) const { return {a * p.x + b * p.y + x0, c * p.x + d * p.y + y0}; }
  /// True when nothing turns.
  bool straight() const { return a == 1 && b == 0 && c == 0 && d == 1 && x0 == 0 && y0 == 0; }
  /// This turn after a turn by degrees about centre.
  CanvasTurn About(const engine::Vector2& centre, float degrees) const;
};

/// Paints every root canvas in sorting order, each widget tree in hierarchy order (later
/// siblings on top): images with their fill amount, drawn shapes (VectorGraphic), text labels,
/// and the standard look of buttons, toggles and sliders, all faded by their control groups. Layout comes from the rect
/// transforms on the 1280 × 720 reference canvas, scaled to the screen as the canvas says; a
/// widget's rotation about z turns it and everything under it about its pivot (a steering wheel),
/// labels staying upright.
/// Each tree is walked once, the control groups' state carried down it, into buffers kept from
/// frame to frame, so a frame allocates nothing once they have grown.
class CanvasPainter {
 public:
  CanvasPainter();
  ~CanvasPainter();

  /// Submits the widgets to the current ImGui frame; pixelsPerPoint is the drawable's pixels
  /// per ImGui unit (above 1 on high-density screens).
  void Paint(float pixelsPerPoint);

 private:
  // go and the active objects below it; groups is the control groups' state at go.
  void PaintTree(engine::GameObject* go, const engine::CanvasGroupState& groups, CanvasTurn turn);
  void PaintWidgets(engine::GameObject* go, const engine::CanvasGroupState& groups, const CanvasTurn& turn);
  // A canvas point, turned, in ImGui coordinates.
  ImVec2 ScreenPoint(const CanvasTurn& turn, const engine::Vector2& canvasPoint) const;
  void PaintText(const engine::Text& text, float alpha);
  void PaintShapes(const engine::VectorGraphic& shapes, const engine::RectTransform& layout, float alpha,
                   const CanvasTurn& turn);
  // A canvas rectangle in ImGui coordinates (top-left origin): min and max corners.
  void ToScreen(const engine::Rect& rect, float& x0, float& y0, float& x1, float& y1) const;

  ImDrawList* list_ = nullptr;
  float pixelsPerPoint_ = 1.0f;
  TextureCache textures_;
  std::vector<engine::Canvas*> canvases_;                   // reused by Paint
  std::vector<std::pair<const char*, const char*>> lines_;  // reused by PaintText
  std::vector<ImVec2> corners_;                             // reused by PaintShapes
};

}  // namespace desktop
