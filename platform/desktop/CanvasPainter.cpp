/*
 * Draws the game's UI canvases into ImGui's background draw list. Paint sets the pixel scale and
 * the list that the other methods use, then walks each root canvas; PaintTree draws an object
 * before its children, so children cover their parents. Group opacity and accumulated rotation are
 * handed down the walk, and rotation reaches images and vector shapes. Layout is in canvas units
 * with y upwards, while ImGui wants points with y downwards, so coordinates pass through ToScreen
 * or ScreenPoint before they are drawn. The member vectors are scratch space refilled as the walk
 * goes on.
 */
#include "platform/desktop/CanvasPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VectorGraphic.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cfloat>
#include <cstdint>
#include <cstring>

namespace desktop {

namespace {
// A control that cannot be used shows at this share of its opacity.
constexpr float kUnusableAlpha = 0.5f;

ImU32 ToImGui(const engine::Color& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a * alpha});
}

// The end of the next line of text from p within width, breaking between words where it can.
const char* LineEnd(const ImFont* font, float size, const char* p, const char* end, float width) {
  // A rectangle without width cannot wrap anything, so the line stays whole.
  if (width <= 0) return end;
  // ImGui takes a scale relative to the font's own size here, not a size.
  const char* cut = font->CalcWordWrapPositionA(size / font->FontSize, p, end, width);
  // The result lies beyond p whenever p is before end, and PaintText's wrapping loop depends on
  // that to finish.
  if (cut > p) return cut;
  // Not even one character fits: take one anyway (all bytes of it), so the text goes on.
  do ++cut;
  while (cut < end && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80);
  return cut;
}
}  // namespace

CanvasPainter::CanvasPainter() = default;
CanvasPainter::~CanvasPainter() = default;

// Flipping y swaps the edges: the rectangle's upper canvas edge gives y0, the smaller value on
// screen. With a screen 1080 pixels high and 2 pixels per point, a lower edge at pixel 100 gives
// y1 = (1080 - 100) / 2 = 490.
void CanvasPainter::ToScreen(const engine::Rect& rect, float& x0, float& y0, float& x1, float& y1) const {
  const engine::Vector2 lo = engine::Canvas::CanvasToScreen(rect.min());
  const engine::Vector2 hi = engine::Canvas::CanvasToScreen(rect.max());
  const float height = static_cast<float>(engine::Screen::height());
  x0 = lo.x / pixelsPerPoint_;
  x1 = hi.x / pixelsPerPoint_;
  y0 = (height - hi.y) / pixelsPerPoint_;
  y1 = (height - lo.y) / pixelsPerPoint_;
}

// The new rotation applies first and the existing turn after it, so a child rotates inside its
// already rotated parent. With a centre of (10, 0) and 90 degrees, shift is (10, -10) and the
// point (12, 0) lands on (10, 2): still 2 units from the centre, now above it.
CanvasTurn CanvasTurn::About(const engine::Vector2& centre, float degrees) const {
  const float r = degrees * engine::Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  // turn ∘ (p ↦ centre + R (p − centre))
  const engine::Vector2 shift{centre.x - (cs * centre.x - sn * centre.y), centre.y - (sn * centre.x + cs * centre.y)};
  return {a * cs + b * sn, -a * sn + b * cs, c * cs + d * sn, -c * sn + d * cs, a * shift.x + b * shift.y + x0,
          c * shift.x + d * shift.y + y0};
}

// The turn has to happen in canvas units, before the flip of y, or positive angles would rotate
// the other way.
ImVec2 CanvasPainter::ScreenPoint(const CanvasTurn& turn, const engine::Vector2& canvasPoint) const {
  const engine::Vector2 p = engine::Canvas::CanvasToScreen(turn(canvasPoint));
  return {p.x / pixelsPerPoint_, (static_cast<float>(engine::Screen::height()) - p.y) / pixelsPerPoint_};
}

void CanvasPainter::Paint(float pixelsPerPoint) {
  // The scale is a divisor in the coordinate conversions, so zero or a negative value falls back
  // to 1.
  pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
  // Fetched anew on each call, as the list belongs to the current ImGui frame; Paint must
  // therefore run between NewFrame and Render. This list is drawn behind ImGui's windows.
  list_ = ImGui::GetBackgroundDrawList();
  engine::Canvas::RootCanvases(canvases_);
  for (engine::Canvas* canvas : canvases_)
    PaintTree(canvas->gameObject(), engine::CanvasGroupState::At(canvas->gameObject()), {});
}

// turn is passed by value: an object's own rotation reaches its descendants but not its siblings.
// Inactive children are skipped with their whole subtree, while go itself is taken as active.
void CanvasPainter::PaintTree(engine::GameObject* go, const engine::CanvasGroupState& groups, CanvasTurn turn) {
  if (const auto* layout = go->GetComponent<engine::RectTransform>()) {
    const float degrees = go->transform()->localEulerAngles().z;
    if (degrees != 0) {
      const engine::Rect r = layout->GetCanvasRect();
      // The pivot is a share of the rectangle: x = 100, width = 200 and pivot.x = 0.5 put the
      // centre of rotation at 200.
      turn = turn.About({r.x + r.width * layout->pivot.x, r.y + r.height * layout->pivot.y}, degrees);
    }
  }
  PaintWidgets(go, groups, turn);
  for (engine::Transform* child : go->transform()->children())
    if (engine::GameObject* next = child->gameObject(); next->activeInHierarchy())
      PaintTree(next, groups.Under(next), turn);
}

// Draws an object's components in a fixed order, each over the one before: image or plain button,
// toggle, slider, shapes, text. Moving a block changes what covers what.
void CanvasPainter::PaintWidgets(engine::GameObject* go, const engine::CanvasGroupState& groups,
                                 const CanvasTurn& turn) {
  const auto* layout = go->GetComponent<engine::RectTransform>();
  if (!layout) return;
  // Opacities multiply: an unusable control in a group at 0.8 is drawn at 0.4.
  float alpha = groups.alpha;
  if (const auto* control = go->GetComponent<engine::Selectable>(); control && !control->IsInteractable(groups))
    alpha *= kUnusableAlpha;
  if (alpha <= 0.0f) return;
  float x0, y0, x1, y1;
  ToScreen(layout->GetCanvasRect(), x0, y0, x1, y1);
  const float w = x1 - x0, h = y1 - y0;

  const auto* image = go->GetComponent<engine::Image>();
  // A disabled image fails both image tests, so a button on the same object still gets its plain
  // background.
  if (image && image->enabled() && !turn.straight()) {
    // A turned image is a filled quad (pictures are drawn upright only).
    const engine::Rect r = layout->GetCanvasRect();
    const float right = r.x + r.width * image->fillAmount();
    list_->AddQuadFilled(ScreenPoint(turn, {r.x, r.y}), ScreenPoint(turn, {right, r.y}),
                         ScreenPoint(turn, {right, r.y + r.height}), ScreenPoint(turn, {r.x, r.y + r.height}),
                         ToImGui(image->color, alpha));
  } else if (image && image->enabled()) {
    const float fill = image->fillAmount();
    const float xf = x0 + w * fill;
    // Zero stands for no texture, and the image is then drawn as a rectangle in its own colour.
    // With a texture, the picture's right edge is cut at the same share as the rectangle, so a
    // fill of 0.25 shows the left quarter instead of squeezing the whole picture into it.
    const unsigned texture = image->sprite && !image->sprite->file.empty() ? textures_.Get(image->sprite->file) : 0;
    if (texture)
      list_->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), {x0, y0}, {xf, y1}, {0, 0},
                      {fill, 1}, ToImGui(image->color, alpha));
    else
      list_->AddRectFilled({x0, y0}, {xf, y1}, ToImGui(image->color, alpha));
  } else if (const auto* button = go->GetComponent<engine::Button>(); button && button->enabled()) {
    // A button with no picture of its own gets a plain one.
    list_->AddRectFilled({x0, y0}, {x1, y1}, ToImGui({0.85f, 0.85f, 0.85f, 1}, alpha), 4.0f);
  }

  if (const auto* toggle = go->GetComponent<engine::Toggle>(); toggle && toggle->enabled()) {
    // A box at the left end, ticked while on.
    const float side = std::min(w, h) * 0.8f;
    // Half the height left over becomes the margin: in a wide toggle 20 high, side is 16 and the
    // box sits 2 from the left, top and bottom.
    const ImVec2 a{x0 + (h - side) * 0.5f, y0 + (h - side) * 0.5f};
    const ImVec2 b{a.x + side, a.y + side};
    list_->AddRectFilled(a, b, ToImGui(engine::Color::White(), alpha), 3.0f);
    list_->AddRect(a, b, ToImGui({0.3f, 0.3f, 0.3f, 1}, alpha), 3.0f, 0, 1.5f);
    if (toggle->isOn()) {
      const ImVec2 tick[] = {{a.x + side * 0.2f, a.y + side * 0.5f},
                             {a.x + side * 0.42f, a.y + side * 0.75f},
                             {a.x + side * 0.8f, a.y + side * 0.25f}};
      list_->AddPolyline(tick, 3, ToImGui({0.1f, 0.1f, 0.1f, 1}, alpha), 0, std::max(2.0f, side * 0.12f));
    }
  }

  if (const auto* slider = go->GetComponent<engine::Slider>(); slider && slider->enabled()) {
    // A track across the middle, filled up to the value, with a round handle there.
    const float mid = (y0 + y1) * 0.5f, band = h * 0.18f;
    // The handle's centre and the end of the filled track share this x, from x0 at a normalized
    // value of 0 to x1 at 1.
    const float at = x0 + w * slider->normalizedValue();
    list_->AddRectFilled({x0, mid - band}, {x1, mid + band}, ToImGui({0.25f, 0.25f, 0.25f, 1}, alpha), band);
    list_->AddRectFilled({x0, mid - band}, {at, mid + band}, ToImGui({0.3f, 0.6f, 1.0f, 1}, alpha), band);
    list_->AddCircleFilled({at, mid}, h * 0.4f, ToImGui(engine::Color::White(), alpha));
  }

  if (const auto* shapes = go->GetComponent<engine::VectorGraphic>(); shapes && shapes->enabled())
    PaintShapes(*shapes, *layout, alpha, turn);

  if (const auto* text = go->GetComponent<engine::Text>(); text && text->enabled() && !text->text.empty())
    PaintText(*text, alpha);
}

void CanvasPainter::PaintShapes(const engine::VectorGraphic& shapes, const engine::RectTransform& layout, float alpha,
                                const CanvasTurn& turn) {
  const engine::Rect r = layout.GetCanvasRect();
  const engine::Vector2 size = layout.size();
  // Shapes are in the widget's own units; the scales above it apply to them as to its rectangle.
  const float scale = size.x > 0 ? r.width / size.x : 1.0f;
  // Corners get their scale from ScreenPoint, but radii and line widths are plain lengths and need
  // it here. A widget 200 units wide shown 300 wide has scale 1.5; with a canvas factor of 2 and 2
  // pixels per point, a width of 4 is drawn as 6.
  const float pixels = scale * engine::Canvas::ScaleFactor() / pixelsPerPoint_;
  const engine::Vector2 centre = r.center();
  const engine::Color& tint = shapes.color;
  if (shapes.clip) {
    float x0, y0, x1, y1;
    ToScreen(r, x0, y0, x1, y1);
    // Passing true intersects this with the clip already in force. The push must be matched by the
    // pop after the loop, or later widgets would be clipped too.
    list_->PushClipRect({x0, y0}, {x1, y1}, true);
  }
  const std::vector<engine::Vector2>& points = shapes.points();
  for (const engine::VectorGraphic::Shape& shape : shapes.shapes()) {
    const ImU32 colour = ToImGui({shape.color.r * tint.r, shape.color.g * tint.g, shape.color.b * tint.b,
                                  shape.color.a * tint.a},
                                 alpha);
    // Shapes share one point array, each owning count entries from first on. The points are
    // offsets from the rectangle's centre, so they are scaled before the centre is added.
    corners_.clear();
    for (int i = 0; i < shape.count; ++i)
      corners_.push_back(ScreenPoint(turn, centre + points[static_cast<size_t>(shape.first + i)] * scale));
    switch (shape.kind) {
      case engine::VectorGraphic::Kind::Polygon: {
        // ImGui fills (and smooths the edges of) polygons given clockwise on the screen.
        float area = 0;
        // Sums twice the signed area, with % n joining the last corner to the first. As y grows
        // downwards, a positive sum means clockwise: (0, 0), (10, 0), (10, 10) gives 100. A
        // negative sum has its corners reversed.
        for (size_t i = 0, n = corners_.size(); i < n; ++i)
          area += corners_[i].x * corners_[(i + 1) % n].y - corners_[(i + 1) % n].x * corners_[i].y;
        if (area < 0) std::reverse(corners_.begin(), corners_.end());
        list_->AddConvexPolyFilled(corners_.data(), static_cast<int>(corners_.size()), colour);
        break;
      }
      case engine::VectorGraphic::Kind::Line:
        list_->AddPolyline(corners_.data(), static_cast<int>(corners_.size()), colour,
                           shape.closed ? ImDrawFlags_Closed : ImDrawFlags_None, std::max(1.0f, shape.width * pixels));
        break;
      case engine::VectorGraphic::Kind::Disc:
        // Discs and rings take their centre from the first corner, so such a shape needs at least
        // one point.
        list_->AddCircleFilled(corners_[0], shape.radius * pixels, colour);
        break;
      case engine::VectorGraphic::Kind::Ring:
        list_->AddCircle(corners_[0], shape.radius * pixels, colour, 0, std::max(1.0f, shape.width * pixels));
        break;
    }
  }
  if (shapes.clip) list_->PopClipRect();
}

void CanvasPainter::PaintText(const engine::Text& text, float alpha) {
  float x0, y0, x1, y1;
  ToScreen(text.rectTransform()->GetCanvasRect(), x0, y0, x1, y1);
  const ImFont* font = ImGui::GetFont();
  // The absolute value keeps the size positive for text under a mirrored scale. A font size of 20
  // with a canvas factor of 1.5, a scale of 1 and 2 pixels per point gives 15.
  const float size = static_cast<float>(text.fontSize) * engine::Canvas::ScaleFactor() *
                     std::fabs(text.transform()->lossyScale().y) / pixelsPerPoint_;
  if (size <= 0.5f) return;
  const float width = x1 - x0;

  // Lines: the text's own, each wrapped between words to the rectangle's width.
  lines_.clear();
  // Lines are stored as pointer pairs into the text's own string, not as copies, so the string
  // must stay unchanged until they are drawn below.
  const char* p = text.text.data();
  const char* const end = p + text.text.size();
  // Equality is let in so that text ending in a newline gets its last, empty line: "a\n" gives two
  // lines.
  while (p <= end) {
    const char* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* stop = newline ? newline : end;
    // An empty line is stored as an empty range; it draws nothing but still counts towards the
    // height.
    if (p == stop) lines_.push_back({p, p});
    while (p < stop) {
      const char* cut = LineEnd(font, size, p, stop, width);
      lines_.push_back({p, cut});
      // The spaces at a wrap are dropped, so the next line does not start indented. Spaces that
      // open a paragraph are kept.
      p = cut;
      while (p < stop && *p == ' ') ++p;
    }
    if (!newline) break;
    p = newline + 1;
  }

  // The cast needs the alignment values to run row by row, three to a row: 4 gives column 1 and
  // row 1, the middle centre.
  const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
  const float total = size * static_cast<float>(lines_.size());
  // Three lines of size 15 are 45 high; centred between 0 and 105 they start at 30. Text taller
  // than its rectangle starts above y0 when centred or lower-aligned.
  float y = row == 0 ? y0 : row == 1 ? (y0 + y1 - total) * 0.5f : y1 - total;
  const ImU32 colour = ToImGui(text.color, alpha);
  for (const auto& [b, e] : lines_) {
    // Measured line by line, since centring and right alignment depend on each line's own width.
    const float lineWidth = font->CalcTextSizeA(size, FLT_MAX, 0.0f, b, e).x;
    const float x = column == 0 ? x0 : column == 1 ? (x0 + x1 - lineWidth) * 0.5f : x1 - lineWidth;
    list_->AddText(font, size, {x, y}, colour, b, e);
    y += size;
  }
}

}  // namespace desktop
