#pragma once
// The city's variety without random draws: a number that depends only on a few integers, so the
// city looks the same in every run and building it leaves the game's random sequence untouched.
#include <cstdint>

namespace content {

/// A number in [0, 1) that depends only on a, b and c.
inline float Vary(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
               static_cast<uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

}  // namespace content
