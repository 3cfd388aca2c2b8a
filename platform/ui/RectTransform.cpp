#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

// A node's pivot on the canvas, its accumulated scale, its unscaled size and its pivot.
struct Frame {
  Vector2 origin{Canvas::kReferenceWidth * 0.5f, Canvas::kReferenceHeight * 0.5f};
  Vector2 scale{1.0f, 1.0f};
  Vector2 size{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  Vector2 pivot{0.5f, 0.5f};
};

// A canvas spans the reference canvas; a node below it takes its size from its anchors in its
// parent and its place from its local position. Nodes without a rect transform have no size.
Frame FrameOf(const Transform* t) {
  const GameObject* go = t->gameObject();
  if (go->GetComponent<Canvas>() || !t->parent()) return {};
  const Frame parent = FrameOf(t->parent());
  Frame f;
  const Vector3& p = t->localPosition();
  const Vector3& s = t->localScale();
  f.origin = parent.origin + parent.scale * Vector2(p.x, p.y);
  f.scale = parent.scale * Vector2(s.x, s.y);
  if (const auto* rt = go->GetComponent<RectTransform>()) {
    f.size = (rt->anchorMax - rt->anchorMin) * parent.size + rt->sizeDelta;
    f.pivot = rt->pivot;
  } else {
    f.size = {0.0f, 0.0f};
  }
  return f;
}

Frame ParentFrame(const RectTransform& rt) {
  const Transform* parent = rt.transform()->parent();
  return parent && !rt.gameObject()->GetComponent<Canvas>() ? FrameOf(parent) : Frame{};
}

// The anchors' reference point relative to the parent's pivot.
Vector2 AnchorReference(const RectTransform& rt, const Frame& parent) {
  const Vector2 anchor = rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot;
  return parent.size * (anchor - parent.pivot);
}

}  // namespace

RectTransform* RectTransform::Of(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3& p = transform()->localPosition();
  return Vector2(p.x, p.y) - AnchorReference(*this, ParentFrame(*this));
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  const Vector2 local = position + AnchorReference(*this, ParentFrame(*this));
  transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
}

Vector2 RectTransform::size() const { return (anchorMax - anchorMin) * ParentFrame(*this).size + sizeDelta; }

Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Rect RectTransform::GetCanvasRect() const {
  const Frame f = FrameOf(transform());
  const Vector2 a = f.origin - f.scale * f.size * f.pivot;
  const Vector2 b = a + f.scale * f.size;
  const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);  // a negative scale mirrors
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
