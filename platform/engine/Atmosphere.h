#pragma once
// The sky and weather a scene is drawn under, kept on the object of its directional light: the
// light from the sky that reaches every surface, the sky's gradient from zenith to horizon, how
// much of the sun's glow shows, and the rain. Without one, a scene is drawn under a plain day sky
// made from its camera's background colour.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace engine {

/// A scene's sky light and weather.
class Atmosphere : public Behaviour {
 public:
  /// Light from the sky on every surface, whichever way it faces (multiplies the surface's colour).
  Color ambient{0.35f, 0.35f, 0.35f, 1};
  /// The sky's colour overhead and at the horizon (distant things fade into the horizon's).
  Color zenith{0.55f, 0.7f, 0.86f, 1}, horizon{0.74f, 0.82f, 0.9f, 1};
  /// How much of the sun's disc and glow shows in the sky, 0–1 (0 at night or under cloud).
  float sunGlow = 1;
  /// Rain falling, 0 (none) to 1 (a downpour): the share of the streaks drawn.
  float rain = 0;
  /// How wet the ground is, 0 (dry) to 1 (soaked): level ground darkens with it.
  float wetness = 0;
  /// Metres from the camera at which the haze is complete; 0 leaves it at the camera's far plane.
  float hazeDistance = 0;
};

}  // namespace engine
