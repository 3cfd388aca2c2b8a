#pragma once
// What a figure's body is doing this frame: an action, the gait's phase and the speed it walks at.
// FigureAnimator writes it from the object's animator and motion; code that poses a figure by
// hand writes it directly. FigureSkeleton turns it into joint angles.
#include <cstdint>

namespace engine {

/// What the body does. In every action but the ones that own the legs (Fight, Cower, Climb,
/// Sit, Lie) the legs and hips follow the pose's speed, so a figure never slides on still feet.
enum class FigureAction : uint8_t {
  Stand,       ///< at rest, breathing; walks when it moves
  Walk,        ///< arms and legs swing with the speed: a walk, a run above a brisk pace
  LookAround,  ///< turns its head from side to side
  Talk,        ///< gestures with one hand, nodding
  Fight,       ///< fists up, punching
  Cheer,       ///< both arms up, bouncing
  Cower,       ///< crouched, arms over the head
  Eat,         ///< a hand to the mouth
  Work,        ///< bent over a task with both arms, as hammering, digging, sweeping or kneading
  Wave,        ///< one arm up, waving
  Carry,       ///< both hands low in front, holding a stretcher's handles
  Climb,       ///< one foot up, reaching forward: getting into a vehicle
  Sit,         ///< seated at knee height above its feet
  Lie,         ///< falls on its back and lies there (dead)
};
/// Number of actions.
inline constexpr int kFigureActions = 14;

/// The pose of one figure.
struct FigurePose {
  /// The action shown.
  FigureAction action = FigureAction::Stand;
  /// The action blended from while blend is below 1.
  FigureAction previous = FigureAction::Stand;
  /// Share of action against previous, in [0, 1].
  float blend = 1.0f;
  /// Gait cycles walked so far (two steps each); the fraction says where in the stride the legs are.
  float gaitPhase = 0.0f;
  /// Forward speed over the ground in metres per second (negative walking backwards).
  float speed = 0.0f;
  /// How far the action has played, in its cycles: the animator state's normalized time.
  float actionPhase = 0.0f;
};

}  // namespace engine
