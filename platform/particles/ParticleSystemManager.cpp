#include "platform/particles/ParticleSystemManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/particles/ParticleSystem.h"

#include <algorithm>

namespace engine {

ParticleSystemManager& ParticleSystemManager::Get() {
  return *Engine::Instance().EnsureSystem<ParticleSystemManager>();
}

void ParticleSystemManager::Add(ParticleSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void ParticleSystemManager::Remove(ParticleSystem* system) { std::erase(systems_, system); }

void ParticleSystemManager::AnimationStep(float dt) {
  if (dt <= 0) return;
  // A system that finishes may destroy its object, which is deferred to the frame's end, so the
  // list does not change during the pass.
  for (ParticleSystem* s : systems_) s->Simulate(dt);
}

void ParticleSystemManager::Reset() {
  systems_.clear();
  seeds_ = 0;
}

uint64_t ParticleSystemManager::NextSeed() {
  // splitmix64 of the session seed and the system's number: well spread even for neighbouring numbers.
  uint64_t z = (static_cast<uint64_t>(Random::Seed()) << 32) + ++seeds_ * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return (z ^ (z >> 31)) | 1;
}

}  // namespace engine
