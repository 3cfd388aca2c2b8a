#pragma once
// The package's settings, shared by every vehicle and on-screen control of the session.
#include "platform/vehicle/ControllerType.h"

namespace vehicle {

/// Session-wide vehicle settings; every engine reset brings back the defaults.
struct Settings {
  /// How the player steers on a phone.
  ControllerType mobileController = ControllerType::TouchButtons;
  /// Braking at a standstill engages reverse, and the throttle takes the vehicle out of it again.
  bool autoReverse = true;
  /// Whether vehicles show their particle effects (exhaust, dust).
  bool useParticles = true;
  /// Sideways tilt of the phone, in degrees, that gives full lock with tilt steering.
  float tiltFullLock = 30.0f;

  /// The session's settings.
  static Settings& Instance();
};

}  // namespace vehicle
