#include "platform/figures/FigureAnimator.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Transform.h"
#include "platform/figures/Figure.h"
#include "platform/figures/FigurePoseTable.h"
#include "platform/figures/FigureSkeleton.h"

#include <cmath>

namespace engine {

namespace {
// Seconds in which the pose's speed closes most of the gap to the measured one, and in which an
// action blends into the next.
constexpr float kSpeedSmoothing = 0.1f;
constexpr float kBlendSeconds = 0.2f;
// Faster than this over the ground is a jump of the object (a warp, a respawn, a ride in a
// vehicle), not walking.
constexpr float kJumpSpeed = 12.0f;
// Below this speed a figure without an animator stands; its breath takes kBreathSeconds.
constexpr float kStill = 0.05f;
constexpr float kBreathSeconds = 2.4f;
}  // namespace

void FigureAnimator::Restart() {
  animator_.Reset();
  searched_ = false;
  placed_ = false;
  stateKnown_ = false;
}

bool FigureAnimator::ReadState(Figure& figure, FigureAction& action, float& phase) {
  if (!searched_) {
    animator_ = figure.GetComponent<Animator>();
    searched_ = true;
  }
  const Animator* a = animator_.get();
  if (!a || !a->isActiveAndEnabled() || a->layerCount() == 0) return false;
  // During a transition the figure already shows the state it is going into.
  const AnimatorStateInfo info =
      a->IsInTransition(0) ? a->GetNextAnimatorStateInfo(0) : a->GetCurrentAnimatorStateInfo(0);
  if (!stateKnown_ || info.shortNameHash != stateHash_) {
    stateKnown_ = true;
    stateHash_ = info.shortNameHash;
    const RuntimeAnimatorController& runtime = *a->runtimeAnimatorController();
    const int index = runtime.controller().StateIndex(0, stateHash_);
    stateAction_ = FigureAction::Stand;
    if (index >= 0) {
      const AnimatorState& state = runtime.controller().layers[0].states[index];
      const auto clip = state.slot.empty() ? nullptr : runtime.OverrideFor(state.slot);
      stateAction_ = FigurePoseTable::Get().ActionFor(state.name, clip ? std::string_view(clip->name) : "");
    }
  }
  action = stateAction_;
  phase = info.normalizedTime;
  return true;
}

float FigureAnimator::GroundSpeed(const Figure& figure, float dt) {
  const Transform* t = figure.transform();
  const Vector3 position = t->position();
  const Animator* a = animator_.get();
  Vector3 moved = a && a->isActiveAndEnabled() ? a->deltaPosition() : Vec3::zero;
  if (moved == Vec3::zero && placed_) moved = position - last_;
  last_ = position;
  placed_ = true;
  moved.y = 0;
  const float distance = Vec3::Magnitude(moved);
  if (distance > kJumpSpeed * dt) return 0;
  // Side steps count as steps forward; only a clearly backward motion walks backwards.
  const float sign = glm::dot(moved, t->forward()) < -0.5f * distance ? -1.0f : 1.0f;
  return sign * distance / dt;
}

void FigureAnimator::Advance(Figure& figure, float dt) {
  if (dt <= 0) return;
  FigurePose& pose = figure.pose;
  FigureAction action = FigureAction::Stand;
  float phase = pose.actionPhase + dt / kBreathSeconds;
  const bool animated = ReadState(figure, action, phase);
  const float speed = GroundSpeed(figure, dt);
  if (!animated) action = std::fabs(speed) > kStill ? FigureAction::Walk : FigureAction::Stand;

  pose.speed += (speed - pose.speed) * std::min(1.0f, dt / kSpeedSmoothing);
  const float cycle = FigureSkeleton::CycleLength(figure.look.height, pose.speed);
  pose.gaitPhase = Mathf::Repeat(pose.gaitPhase + pose.speed * dt / cycle, 1.0f);
  if (action != pose.action) {
    pose.previous = pose.action;
    pose.action = action;
    pose.blend = 0;
  }
  pose.blend = std::min(1.0f, pose.blend + dt / kBlendSeconds);
  pose.actionPhase = phase;
}

}  // namespace engine
