#pragma once
// The hit counter, on the player's vehicle. Every collision with an obstacle tagged "prop" counts
// a hit: the counter's label shows it, the alarm sounds for 2 s and the obstacle blinks between
// white and red, eight toggles over 4 s. The third hit fails the level at once: the engine dies,
// the vehicle and the music fall silent and the failure panel shows (the level clock halts and the
// scene freezes behind the panel 2 s later, as after the level controller's own outcome). Later
// hits only count. The game state is not told: its status stays as it was.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

/// Counts the vehicle's hits on obstacles.
class gameOver : public engine::MonoBehaviour {
 public:
  /// The hit counter whose first frame came last.
  static inline engine::Ref<gameOver> instance;
  /// Toggles of the blink routine after which it stops.
  static constexpr int kBlinks = 8;
  /// Seconds between toggles, and seconds the alarm sounds.
  static constexpr float kBlinkSeconds = 0.5f, kAlarmSeconds = 2;

  /// The counter's label.
  engine::Ref<engine::Text> hitcount;
  /// Hits so far.
  int Count = 0;
  /// Toggles since the last hit.
  int count1 = 0;
  /// Sounds while active: the alarm.
  engine::Ref<engine::GameObject> alaramsound;
  /// The obstacle hit last.
  engine::Ref<engine::GameObject> prop;

  /// First frame: publishes the counter and starts it from 0.
  void Start() override;
  /// A collision with a "prop": one hit more; the third fails the level.
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void FailLevel();
  engine::Routine Blink();
  void AlarmOff();
};
