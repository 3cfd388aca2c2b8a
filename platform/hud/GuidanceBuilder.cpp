#include "platform/hud/GuidanceBuilder.h"

#include "platform/hud/Guidance.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {
// The arrow's widget: the pointer's square and the distance label's height under it, and the gap
// between the arrow and the top of the screen.
constexpr float kPointerSide = 96, kLabelHeight = 30, kTopGap = 6;
constexpr int kLabelFont = 24;
}  // namespace

Guidance* GuidanceBuilder::Build(Transform* canvas, Vector2 mapAnchor, Vector2 mapOffset, float mapSide) {
  GameObject* root = widgets::Area("Guidance", canvas);
  auto* guidance = root->AddComponent<Guidance>();

  GameObject* arrowObject =
      widgets::Place("Arrow", root->transform(), {0.5f, 1}, {0, -kTopGap}, {kPointerSide, kPointerSide + kLabelHeight});
  auto* arrow = arrowObject->AddComponent<GuidanceArrow>();
  auto* pointer = widgets::Place("Pointer", arrowObject->transform(), {0.5f, 1}, {0, 0}, {kPointerSide, kPointerSide})
                      ->AddComponent<VectorGraphic>();
  pointer->clip = false;
  arrow->pointer = pointer;
  arrow->distanceLabel = widgets::Label("Distance", arrowObject->transform(), {0.5f, 0}, {0, 0},
                                        {kPointerSide * 1.6f, kLabelHeight}, kLabelFont, "", TextAnchor::MiddleCenter);
  guidance->arrow = arrow;

  GameObject* mapObject = widgets::Place("Minimap", root->transform(), mapAnchor, mapOffset, {mapSide, mapSide});
  auto* minimap = mapObject->AddComponent<Minimap>();
  minimap->map = mapObject->AddComponent<VectorGraphic>();
  guidance->minimap = minimap;
  return guidance;
}

}  // namespace engine
