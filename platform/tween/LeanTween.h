#pragma once
// Timed moves, scales and value tweens of game objects, on game time (they stall at time scale
// 0). A tween starts from the object's state when it is made, reaches its end value exactly after
// its duration, then calls its completion once. A tween whose object is destroyed is dropped.
#include "platform/engine/Math.h"
#include "platform/tween/LTDescr.h"

namespace engine {

class GameObject;

/// The tween facility.
class LeanTween {
 public:
  /// Moves go's world position to to over time seconds.
  static LTDescr move(GameObject* go, const Vector3& to, float time);
  /// Scales go's local scale to to over time seconds.
  static LTDescr scale(GameObject* go, const Vector3& to, float time);
  /// Runs a value from from to to over time seconds, reported through setOnUpdate; go owns it.
  static LTDescr value(GameObject* go, float from, float to, float time);
  /// Stops every tween of go, without their completions.
  static void cancel(GameObject* go);
  /// Stops the tween id, without its completion.
  static void cancel(int id);
  /// True while go has a running tween.
  static bool isTweening(GameObject* go);
  /// True while the tween id runs.
  static bool isTweening(int id);
  /// Number of running tweens.
  static int tweensRunning();
};

}  // namespace engine
