#pragma once
// Keyboard and mouse of the window, fed into the engine's input between frames.
#include "platform/engine/Math.h"

union SDL_Event;

namespace desktop {

/// Turns SDL events into engine::Input feeds: keys (Escape is the phone's back key), the
/// pointer in drawable pixels with the origin at the bottom left, mouse buttons, and a tilt
/// of the phone from a key pair (Q leans left, E leans right).
class InputFeeder {
 public:
  /// How far the tilt keys lean the phone, in degrees.
  static constexpr float kTiltDegrees = 30.0f;

  /// Feeds what event says; windowWidth/Height are in event coordinates, drawableWidth/Height
  /// in pixels.
  void Handle(const SDL_Event& event, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  /// The acceleration of a phone lying face up, rolled sideways by the tilt keys held.
  engine::Vector3 TiltAcceleration() const;

 private:
  void FeedPointer(int x, int y, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  bool tiltLeft_ = false;
  bool tiltRight_ = false;
};

}  // namespace desktop
