/*
 * Finds the root canvases and converts between screen pixels and the reference canvas. Canvases
 * enter and leave a shared list as they are enabled and disabled; RootCanvases filters and sorts
 * that list on each call. Both conversions use the same scale and margin, so they undo each other.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace engine {

// Makes sure clicks are routed as soon as a canvas exists.
void Canvas::Awake() { Engine::Instance().EnsureSystem<EventSystem>(); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  RootCanvases(roots);
  return roots;
}

void Canvas::OnEnable() { enabled_.emplace_back(this); }

void Canvas::OnDisable() {
  std::erase_if(enabled_, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (const Ref<Canvas>& ref : enabled_) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    const Transform* parent = c->transform()->parent();
    // The search starts at the parent, since from c itself it would find c.
    if (parent && parent->gameObject()->GetComponentInParent<Canvas>()) continue;
    out.push_back(c);
  }
  // By order, then in the scene's own order of objects (as a walk over the scene would find them).
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
  });
}

float Canvas::ScaleFactor() {
  // The smaller ratio lets the whole canvas fit: 1920 x 1200 gives min(1.5, 1.667) = 1.5.
  return std::min(Screen::width() / kReferenceWidth, Screen::height() / kReferenceHeight);
}

namespace {
Vector2 Margin(float scale) {
  // Half of the space left over on each axis. At 1920 x 1200 and scale 1.5 that is (0, 60), so
  // screen point (960, 600) becomes canvas point (640, 360).
  return {(Screen::width() - Canvas::kReferenceWidth * scale) * 0.5f, (Screen::height() - Canvas::kReferenceHeight * scale) * 0.5f};
}
}  // namespace

Vector2 Canvas::ScreenToCanvas(const Vector2& screen) {
  const float s = ScaleFactor();
  // A screen without area has scale 0, which must not be divided by.
  return s > 0.0f ? (screen - Margin(s)) / s : Vector2(0.0f, 0.0f);
}

Vector2 Canvas::CanvasToScreen(const Vector2& canvas) {
  const float s = ScaleFactor();
  return canvas * s + Margin(s);
}

}  // namespace engine
