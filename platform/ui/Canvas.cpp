#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace engine {

void Canvas::Awake() { Engine::Instance().EnsureSystem<EventSystem>(); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
    if (!c->isActiveAndEnabled()) continue;
    const Transform* parent = c->transform()->parent();
    if (!parent || !parent->gameObject()->GetComponentInParent<Canvas>()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

float Canvas::ScaleFactor() {
  return std::min(Screen::width() / kReferenceWidth, Screen::height() / kReferenceHeight);
}

namespace {
Vector2 Margin(float scale) {
  return {(Screen::width() - Canvas::kReferenceWidth * scale) * 0.5f, (Screen::height() - Canvas::kReferenceHeight * scale) * 0.5f};
}
}  // namespace

Vector2 Canvas::ScreenToCanvas(const Vector2& screen) {
  const float s = ScaleFactor();
  return s > 0.0f ? (screen - Margin(s)) / s : Vector2(0.0f, 0.0f);
}

Vector2 Canvas::CanvasToScreen(const Vector2& canvas) {
  const float s = ScaleFactor();
  return canvas * s + Margin(s);
}

}  // namespace engine
