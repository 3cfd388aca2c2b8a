/*
 * Draws numbers, points and rotations from one shared generator, created on first use with seed 0.
 * Each draw advances the same state, so results depend on the order of calls as well as the seed.
 * The rejection loops use a varying number of draws.
 */
#include "platform/engine/Random.h"

namespace engine {

namespace {
struct Xoshiro128 {
  uint32_t s[4];
  uint32_t seed = 0;

  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  void Seed(uint32_t value) {
    seed = value;
    // Copying seed 0 straight into the state would leave it all zero, and Next would then return 0
    // forever.
    uint64_t z = value;
    for (auto& word : s) {  // splitmix64 spreads the seed over the state
      z += 0x9e3779b97f4a7c15ull;
      uint64_t x = z;
      x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
      x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
      word = static_cast<uint32_t>(x ^ (x >> 31));
    }
  }

  uint32_t Next() {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Xoshiro128& Gen() {
  static Xoshiro128 gen = [] {
    Xoshiro128 g{};
    g.Seed(0);
    return g;
  }();
  return gen;
}

// Unbiased integer in [0, bound) by rejection.
uint32_t Below(uint32_t bound) {
  // This is 2^32 mod bound. For bound 10 it is 6: dropping r below 6 leaves 4294967290 values, a
  // multiple of 10, so each remainder is equally likely. bound must not be 0.
  uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = Gen().Next();
    if (r >= threshold) return r % bound;
  }
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().Seed(seed); }
uint32_t Random::Seed() { return Gen().seed; }
uint32_t Random::NextUInt() { return Gen().Next(); }

float Random::value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 0 and 1 both reachable.
  return static_cast<float>(Gen().Next() >> 8) / 16777215.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive == minInclusive) return minInclusive;
  if (maxExclusive > minInclusive) {
    // The 64-bit difference cannot overflow, and even the widest span, 2^32 - 1, fits uint32_t.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
  }
  // Reversed bounds: a value in (maxExclusive, minInclusive].
  auto span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
  // Range(5, 2) has span 3 and gives 5, 4 or 3.
  return static_cast<int>(minInclusive - static_cast<int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    // Braces evaluate left to right, which fixes the draw used for each coordinate.
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (Vec3::SqrMagnitude(p) <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    float m = Vec3::Magnitude(p);
    // Very short vectors are redrawn, since dividing by a length near 0 is imprecise or undefined.
    if (m > 1e-3f) return p / m;
  }
}

Quaternion Random::rotation() {
  for (;;) {
    Vector4 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    float m2 = glm::dot(v, v);
    // Keeping to the 4D ball before normalising makes directions uniform; cube corners would be
    // favoured otherwise.
    if (m2 > 1e-6f && m2 <= 1.0f) {
      v /= std::sqrt(m2);
      // The constructor takes w first.
      return Quaternion(v.w, v.x, v.y, v.z);
    }
  }
}

}  // namespace engine
