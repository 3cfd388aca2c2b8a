#pragma once
// A diagnostic a scene can place on an object: every frame it draws the free space around the
// object on the navigation mesh — a cyan circle out to the nearest mesh edge and a cyan ray up
// from that edge point. It changes nothing in the simulation.
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <array>

namespace crowd {

/// Draws the free space around its object.
class MeasureSpaceAround : public engine::MonoBehaviour {
 public:
  /// Chords of the circle.
  static constexpr int kSegments = 30;

  /// The chords of the circle of radius around centre, in colour, on the horizontal plane.
  void DrawCircle(const engine::Vector3& centre, float radius, const engine::Color& colour);

  /// Makes the drawing's pieces.
  void Awake() override;
  /// Measures and draws.
  void Update() override;

 private:
  // One thin box per chord, and the ray; they hang in the scene, not under the object.
  std::array<engine::Ref<engine::GameObject>, kSegments> chords_;
  engine::Ref<engine::GameObject> ray_;
};

}  // namespace crowd
