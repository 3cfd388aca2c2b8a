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
  RootCanvases(roots);
  return roots;
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  World::Instance().ForEachSceneObject(false, [&](GameObject* go) {
    for (const auto& component : go->components()) {
      auto* c = dynamic_cast<Canvas*>(component.get());
      if (!c || !c->isActiveAndEnabled()) continue;
      const Transform* parent = c->transform()->parent();
      if (parent && parent->gameObject()->GetComponentInParent<Canvas>()) continue;
      // After those of the same order found before it: a stable sort that needs no scratch buffer.
      const auto at = std::upper_bound(out.begin(), out.end(), c->sortingOrder,
                                       [](int order, const Canvas* other) { return order < other->sortingOrder; });
      out.insert(at, c);
    }
    return true;
  });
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
