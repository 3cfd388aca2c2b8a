#pragma once
// Chunk sizes for the physics layer's parallel passes over objects and slots (internal to it).

namespace engine {

/// Items per chunk of a parallel pass over count items, each of which is little work: a pass of
/// fewer than a few thousand runs on the calling thread alone, where calling workers would cost
/// more than they save (a town's few hundred bodies); larger ones go in chunks of a thousand.
inline int PassGrain(int count) {
  constexpr int kAlone = 4096;
  constexpr int kChunk = 1024;
  return count < kAlone ? (count > 0 ? count : 1) : kChunk;
}

}  // namespace engine
