#pragma once
// Keeps one figure's pose in step with its object: the action from the animator's base-layer state
// (through the content's pose table), the speed from the animator's root motion or, when there is
// none, from how far the object moved (an agent-driven passenger, a walker without an animator),
// and the gait phase advanced by that speed over the figure's stride. A figure without an animator
// walks when it moves and stands when it does not.
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/figures/FigurePose.h"

namespace engine {

class Figure;

/// What one figure's pose follows between frames.
class FigureAnimator {
 public:
  /// Moves figure's pose on by dt seconds of game time (nothing changes at 0).
  void Advance(Figure& figure, float dt);
  /// Starts afresh: the animator is looked for again and no motion is measured across the gap.
  void Restart();

 private:
  // The action and phase of the animator's state, or false without a playing animator.
  bool ReadState(Figure& figure, FigureAction& action, float& phase);
  // Forward speed over the ground this frame, m/s.
  float GroundSpeed(const Figure& figure, float dt);

  Ref<Animator> animator_;
  bool searched_ = false;          // the object was searched for an animator
  bool placed_ = false;            // last_ holds the position of the previous frame
  Vector3 last_{0, 0, 0};
  bool stateKnown_ = false;        // stateHash_ names the state last looked up, stateAction_ its action
  int stateHash_ = 0;
  FigureAction stateAction_ = FigureAction::Stand;
};

}  // namespace engine
