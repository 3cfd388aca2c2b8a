#pragma once
// A diagnostic component: it logs when it is created, enabled, disabled and on its first frame,
// says "HEllo" two seconds after that, and removes itself after three.
#include "platform/engine/MonoBehaviour.h"

/// Logs its own life cycle.
class Checking : public engine::MonoBehaviour {
 public:
  /// Seconds from the first frame to "HEllo", and to the component's removal.
  static constexpr float kHelloDelay = 2, kLifetime = 3;

  /// Logs its creation.
  void Awake() override;
  /// Logs that it is enabled.
  void OnEnable() override;
  /// Logs that it is disabled.
  void OnDisable() override;
  /// Logs the first frame, starts the greeting and schedules the removal.
  void Start() override;

 private:
  engine::Routine Greet();
};
