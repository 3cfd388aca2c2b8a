#pragma once
// Well-spread 64-bit values from plain numbers (the splitmix64 output function), for seeds and
// looks derived from an id. They never touch engine::Random, so deriving them leaves the game's
// random sequence as it was.
#include <cstdint>

namespace engine {

/// Step between the inputs of a splitmix64 sequence (the golden ratio in 64 bits).
inline constexpr uint64_t kMixStep = 0x9E3779B97F4A7C15ull;

/// Mixes z so that neighbouring inputs give unrelated outputs.
constexpr uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace engine
