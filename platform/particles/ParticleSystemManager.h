#pragma once
// Particles' part of the frame: in the animation step every enabled particle system moves on by
// the frame's game time, in one flat pass.
#include "platform/engine/EngineSystem.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem;

/// Steps the enabled particle systems and hands out their seeds.
class ParticleSystemManager final : public EngineSystem {
 public:
  /// The engine's manager, added on first use.
  static ParticleSystemManager& Get();

  void AnimationStep(float dt) override;
  /// Forgets the systems and starts the seed sequence over (a fresh engine).
  void Reset() override;

  /// Starts stepping system (called when it is enabled).
  void Add(ParticleSystem* system);
  /// Stops stepping system (called when it is disabled or destroyed).
  void Remove(ParticleSystem* system);
  /// The enabled systems, in the order they were enabled.
  const std::vector<ParticleSystem*>& systems() const { return systems_; }
  /// The seed of the next system to take one: from the session's seed and how many came before.
  uint64_t NextSeed();

 private:
  std::vector<ParticleSystem*> systems_;
  uint64_t seeds_ = 0;
};

}  // namespace engine
