#pragma once
// Builds the guidance widgets on a canvas: the arrow with its distance at the top middle and the
// minimap at a corner the caller chooses (a HUD keeps its own panels elsewhere).
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace engine {

class Guidance;

/// The standard layout of the guidance.
class GuidanceBuilder {
 public:
  /// Builds "Guidance" under canvas with "Guidance/Arrow" (its "Face/Pointer" and "Face/Distance") at the
  /// top middle and "Guidance/Minimap" whose anchor corner (as widgets::Place takes it, (0, 1) the
  /// top left) sits mapOffset from the canvas's; the map is mapSide canvas units square. Returns
  /// its Guidance.
  static Guidance* Build(Transform* canvas, Vector2 mapAnchor, Vector2 mapOffset, float mapSide = 220);
};

}  // namespace engine
