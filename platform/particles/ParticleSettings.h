#pragma once
// What a particle effect looks like and how it moves, in the modules a designer knows: the main
// module (duration, looping, lifetime, speed, size and colour over a particle's life, gravity,
// drag, the particle budget), emission (a steady rate and a burst at each start) and the shape
// particles leave from (a cone round a direction). Named effects come from
// content/Resources/Particles/effects.json.
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

#include <string>

namespace engine {

/// A particle system's configuration.
struct ParticleSettings {
  /// The main module.
  struct Main {
    /// Seconds one cycle of emission lasts.
    float duration = 5;
    /// Whether emission starts over after each cycle.
    bool loop = true;
    /// Whether the system plays when its object becomes active.
    bool playOnAwake = true;
    /// Seconds a particle lives.
    float startLifetime = 2;
    /// Speed a particle leaves at, in m/s.
    float startSpeed = 5;
    /// Share by which speed and lifetime vary from one particle to the next, [0, 1].
    float jitter = 0.2f;
    /// Diameter in metres at birth and at death.
    float startSize = 0.5f, endSize = 0.5f;
    /// Colour at birth and at death (alpha fades with it).
    Color startColor = Color::White(), endColor{1, 1, 1, 0};
    /// Share of the physics gravity that pulls particles (negative rises, as smoke does).
    float gravityModifier = 0;
    /// Share of its speed a particle loses per second, [0, 1].
    float drag = 0;
    /// Most particles alive at once.
    int maxParticles = 500;
    /// Destroy the object once a finished system's last particle is gone (one-off effects).
    bool destroyWhenDone = false;
  };
  /// The emission module.
  struct Emission {
    /// Whether particles are emitted.
    bool enabled = true;
    /// Particles per second while playing.
    float rateOverTime = 20;
    /// Particles emitted at once when each cycle starts.
    int burstCount = 0;
  };
  /// The shape module: particles leave from a disc round the object's position.
  struct Shape {
    /// The direction in the object's space particles leave along.
    Vector3 direction{0, 0, 1};
    /// Half-angle of the cone round it, in degrees.
    float angle = 25;
    /// Radius of the disc they start on, in metres.
    float radius = 0.1f;
  };

  Main main;
  Emission emission;
  Shape shape;
};

}  // namespace engine
