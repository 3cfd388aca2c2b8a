#include "platform/particles/ParticleSystemManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Hash.h"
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
  // Mixed from the session seed and the system's number: well spread even for neighbouring numbers.
  return Mix64((static_cast<uint64_t>(Random::Seed()) << 32) + ++seeds_ * kMixStep) | 1;
}

}  // namespace engine
