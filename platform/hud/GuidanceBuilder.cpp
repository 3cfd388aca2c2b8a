/*
 * Creates the guidance objects under a canvas and wires them together: each widget is stored in
 * the component that draws into it or steers it. Target, vehicle and streets are left unset for
 * the caller to supply.
 */
#include "platform/hud/GuidanceBuilder.h"

#include "platform/hud/Guidance.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {
// The arrow's widget: the pointer's square, the distance label's size under it, and the gap
// between the arrow and the top of the screen.
constexpr float kPointerSide = 96, kLabelWidth = 110, kLabelHeight = 32, kTopGap = 6;
constexpr int kLabelFont = 24;
const Color kLabelBack{0, 0, 0, 0.5f};
}  // namespace

Guidance* GuidanceBuilder::Build(Transform* canvas, Vector2 mapAnchor, Vector2 mapOffset, float mapSide) {
  GameObject* root = widgets::Area("Guidance", canvas);
  auto* guidance = root->AddComponent<Guidance>();

  // 96 + 32 = 128 units tall, so the pointer at the top and the label at the bottom meet without
  // overlapping.
  const Vector2 size{kLabelWidth, kPointerSide + kLabelHeight};
  GameObject* arrowObject = widgets::Place("Arrow", root->transform(), {0.5f, 1}, {0, -kTopGap}, size);
  auto* arrow = arrowObject->AddComponent<GuidanceArrow>();
  // A child of its own, because the arrow deactivates it without a target while its own LateUpdate
  // must keep running to show it again.
  GameObject* face = widgets::Area("Face", arrowObject->transform());
  arrow->face = face;
  auto* pointer = widgets::Place("Pointer", face->transform(), {0.5f, 1}, {0, 0}, {kPointerSide, kPointerSide})
                      ->AddComponent<VectorGraphic>();
  pointer->clip = false;
  arrow->pointer = pointer;
  Image* back =
      widgets::Panel("Distance", face->transform(), {0.5f, 0}, {0, 0}, {kLabelWidth, kLabelHeight}, kLabelBack);
  back->raycastTarget = false;
  arrow->distanceLabel = widgets::Label("Label", back->transform(), {0.5f, 0.5f}, {0, 0}, {kLabelWidth, kLabelHeight},
                                        kLabelFont, "", TextAnchor::MiddleCenter);
  guidance->arrow = arrow;

  GameObject* mapObject = widgets::Place("Minimap", root->transform(), mapAnchor, mapOffset, {mapSide, mapSide});
  auto* minimap = mapObject->AddComponent<Minimap>();
  // Minimap scales to this graphic's rectangle: a side of 220 gives 110 units for a range of 90 m,
  // about 1.22 per metre.
  minimap->map = mapObject->AddComponent<VectorGraphic>();
  guidance->minimap = minimap;
  return guidance;
}

}  // namespace engine
