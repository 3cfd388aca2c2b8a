/*
 * Runs one effect's particles from birth to death. OnEnable takes a seed once and registers with
 * the manager, whose animation step then calls Simulate; that ages, retires and moves particles
 * before it emits new ones. Bursts and the steady rate both go through Emit, which enforces the
 * budget, and Spawn, which draws from the system's own generator. Stopping only ends emission, so
 * Simulate keeps moving what is left.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleSystemManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// A lifetime of zero counts as fully lived, which also avoids dividing by it.
float LifeShare(const Particle& p) { return p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f; }
}  // namespace

// Particles, playing state and seed stay at their defaults, so the copy draws a new seed when it
// is first enabled.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), emission(other.emission), shape(other.shape) {}

ParticleSystem::~ParticleSystem() {
  if (auto* manager = Engine::Instance().GetSystem<ParticleSystemManager>()) manager->Remove(this);
}

bool ParticleSystem::ApplyEffect(std::string_view name) {
  const ParticleSettings* settings = ParticleEffects::Find(name);
  if (settings) Apply(*settings);
  return settings != nullptr;
}

void ParticleSystem::Apply(const ParticleSettings& settings) {
  main = settings.main;
  emission = settings.emission;
  shape = settings.shape;
}

void ParticleSystem::OnEnable() {
  ParticleSystemManager& manager = ParticleSystemManager::Get();
  // Seeded once only: enabling again carries on the same random sequence and uses up no further
  // seed.
  if (!seeded_) {
    random_ = manager.NextSeed();
    seeded_ = true;
  }
  manager.Add(this);
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (auto* manager = Engine::Instance().GetSystem<ParticleSystemManager>()) manager->Remove(this);
  playing_ = false;
  Clear();
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  owed_ = 0;
  if (emission.enabled) Emit(emission.burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  const size_t budget = static_cast<size_t>(std::max(0, main.maxParticles));
  if (particles_.capacity() < budget) particles_.reserve(budget);
  // Particles beyond the budget are dropped, not postponed.
  for (int i = 0; i < count && particles_.size() < budget; ++i) Spawn();
}

// The state must not be zero, or xorshift would return zero forever; NextSeed sets the lowest bit
// for that. The top 24 bits fit a float exactly, so the result stays below 1.
float ParticleSystem::Next() {
  random_ ^= random_ << 13;  // xorshift64
  random_ ^= random_ >> 7;
  random_ ^= random_ << 17;
  return static_cast<float>(random_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Spawn() {
  // A direction inside the cone round the shape's axis, and a start on the disc across it. Draws
  // are made in separate statements so their order is fixed.
  const Transform* t = transform();
  const Vector3 axis = Vec3::Normalized(t->TransformDirection(shape.direction));
  // The helper must not be parallel to the axis, or the cross product would vanish; a nearly
  // vertical axis therefore uses right.
  const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vec3::up : Vec3::right;
  const Vector3 u = Vec3::Normalized(Vec3::Cross(axis, helper)), w = Vec3::Cross(axis, u);
  const float around = Next() * 2 * Mathf::PI;
  const float spread = Next() * shape.angle * Mathf::Deg2Rad;
  // The square root spreads starts evenly over the disc's area: a draw of 0.25 lands at half the
  // radius.
  const float at = std::sqrt(Next()) * shape.radius;
  const float speedJitter = Next(), lifeJitter = Next();
  const Vector3 across = u * std::cos(around) + w * std::sin(around);
  const Vector3 direction = axis * std::cos(spread) + across * std::sin(spread);
  const float vary = Mathf::Clamp01(main.jitter);
  Particle p;
  p.position = t->position() + across * at;
  // With speed 5 and jitter 0.2 the factor runs from 0.8 to 1.2, giving 4 to 6 m/s.
  p.velocity = direction * (main.startSpeed * (1 - vary + 2 * vary * speedJitter));
  p.lifetime = main.startLifetime * (1 - vary + 2 * vary * lifeJitter);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // Age and retire: the last particle takes a dead one's place.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      // The index stays put so that the particle just moved into this place is aged too.
      continue;
    }
    p.velocity.y -= kGravity * main.gravityModifier * dt;
    p.velocity *= std::max(0.0f, 1.0f - main.drag * dt);
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) {
    if (main.destroyWhenDone && particles_.empty()) Object::Destroy(gameObject());
    return;
  }
  // Emission at the rate, then the cycle's end: over again, or the end of playing.
  cycleTime_ += dt;
  if (emission.enabled) {
    owed_ += emission.rateOverTime * dt;
    // Whole particles are emitted and the fraction carried over: at rate 20 and steps of 0.016 s,
    // 0.32 is owed per step, so the fourth step reaches 1.28, emits one and keeps 0.28.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
  }
  if (cycleTime_ >= main.duration) {
    if (main.loop) {
      // Keeps the overshoot so cycles do not drift: 5.02 s of a 5 s cycle restarts at 0.02. The
      // lower bound keeps fmod from a zero divisor.
      cycleTime_ = std::fmod(cycleTime_, std::max(main.duration, 1e-3f));
      if (emission.enabled) Emit(emission.burstCount);
    } else {
      playing_ = false;
    }
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float s = LifeShare(p);
  const Color& a = main.startColor;
  const Color& b = main.endColor;
  return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s, a.a + (b.a - a.a) * s};
}

float ParticleSystem::SizeOf(const Particle& p) const { return Mathf::Lerp(main.startSize, main.endSize, LifeShare(p)); }

}  // namespace engine
