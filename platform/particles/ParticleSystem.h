#pragma once
// A particle effect on an object: water jets, fire, smoke, exhaust, a coin's sparkle. Particles are
// emitted from the object's position along its shape's direction and then move in world space on
// game time (frozen at time scale 0). Every system draws its randomness from a generator of its own,
// seeded from the session's seed and the order systems were created in: the same run gives the
// same particles, and the game's own random draws are the same whether effects exist or not.
#include "platform/engine/Behaviour.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSettings.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Emits, moves and retires particles.
class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  /// Copies the configuration; the copy has no particles and starts from its own seed.
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  /// Duration, looping, lifetime, speed, size, colour, gravity, drag, budget.
  ParticleSettings::Main main;
  /// Rate and burst.
  ParticleSettings::Emission emission;
  /// Where particles leave from and in which direction.
  ParticleSettings::Shape shape;

  /// Takes the settings of the content's effect named name; false (and unchanged) when there is none.
  bool ApplyEffect(std::string_view name);
  /// Takes settings.
  void Apply(const ParticleSettings& settings);

  /// Starts a cycle of emission from its beginning (with its burst); a playing system starts over.
  void Play();
  /// Stops emitting; the particles in the air live out their lives.
  void Stop();
  /// Removes every particle at once.
  void Clear();
  /// Emits count particles now, playing or not.
  void Emit(int count);
  /// True from Play until Stop or the end of a cycle that does not loop.
  bool isPlaying() const { return playing_; }
  /// True while playing or while particles remain.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  /// Particles alive now.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The live particles, oldest first only until the first one dies (their order carries no meaning).
  const std::vector<Particle>& particles() const { return particles_; }
  /// Seconds into the current cycle.
  float time() const { return cycleTime_; }
  /// A particle's colour now: from the start colour to the end colour over its life.
  Color ColorOf(const Particle& p) const;
  /// A particle's diameter now: from the start size to the end size over its life.
  float SizeOf(const Particle& p) const;

  /// Takes its seed and, when it plays on wake, starts.
  void OnEnable() override;
  /// Stops and clears: an inactive effect shows nothing.
  void OnDisable() override;

 private:
  friend class ParticleSystemManager;
  void Simulate(float dt);
  void Spawn();
  float Next();  // a uniform value in [0, 1) from the system's own generator

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool seeded_ = false;
  float cycleTime_ = 0;
  float owed_ = 0;  // particles due from the rate but not yet emitted
  uint64_t random_ = 0;
};

}  // namespace engine
