#include "game/LevelSeed.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {
// One step of the SplitMix64 finaliser: every input bit reaches every output bit, so neighbouring
// levels do not get neighbouring generator states.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
}  // namespace

uint32_t LevelSeed::Of(uint32_t session, int mode, int level) {
  const uint64_t identity = (static_cast<uint64_t>(static_cast<uint32_t>(mode)) << 32) | static_cast<uint32_t>(level);
  return static_cast<uint32_t>(Mix(Mix(session) ^ identity) >> 32);
}

void LevelSeed::Apply(int mode, int level) {
  engine::Random::InitState(Of(engine::Engine::Instance().config().seed, mode, level));
}
