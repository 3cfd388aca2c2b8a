#pragma once
// Game time. Scaled time drives frames, fixed steps, invokes and game-time waits; at time scale 0
// there are no fixed steps, the delta is 0 and those stall, while real time goes on.

#include <cstdint>

namespace engine {

/// The engine's clocks, advanced once per frame by the frame loop.
class Time {
 public:
  /// Multiplier from real to game time (0 freezes the game).
  static float timeScale() { return timeScale_; }
  /// Sets the time scale (negative values become 0).
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Game seconds of this frame, or the fixed step inside FixedUpdate.
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : static_cast<float>(deltaTime_); }
  /// Real seconds of this frame.
  static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
  /// Length of one fixed step (0.02 s).
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  /// Sets the fixed step length.
  static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : fixedDeltaTime_; }
  /// Longest game delta one frame may have.
  static float maximumDeltaTime() { return maximumDeltaTime_; }
  /// Sets the longest frame delta.
  static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  /// Game seconds since start (the fixed-step time inside FixedUpdate).
  static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  /// Game seconds since start, in double precision.
  static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
  /// Game time of the current fixed step.
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  /// Real seconds since start, whatever the time scale (simulated in headless runs).
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  /// Real seconds since the engine started.
  static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
  /// Real seconds since start, in double precision.
  static double realtimeAsDouble() { return unscaledTime_; }
  /// Frames begun since start.
  static uint64_t frameCount() { return frameCount_; }
  /// True while FixedUpdate and the physics step run.
  static bool inFixedTimeStep() { return inFixedStep_; }

 private:
  friend class Engine;
  static void ResetClocks() {
    timeScale_ = 1.0f;
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = fixedTime_ = unscaledTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
  }
  static inline float timeScale_ = 1.0f;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline float maximumDeltaTime_ = 1.0f / 3.0f;
  static inline double deltaTime_ = 0;
  static inline double unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double fixedTime_ = 0;
  static inline double unscaledTime_ = 0;
  static inline uint64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
