#pragma once
// How the physics layer runs its passes over objects and slots (internal to it).
#include "platform/engine/WorkerPool.h"

namespace engine {

/// Items per chunk of a parallel pass over count items, each of which is little work: a pass of
/// fewer than a few thousand runs on the calling thread alone, where calling workers would cost
/// more than they save (a town's few hundred bodies); larger ones go in chunks of a thousand.
inline int PassGrain(int count) {
  constexpr int kAlone = 4096;
  constexpr int kChunk = 1024;
  return count < kAlone ? (count > 0 ? count : 1) : kChunk;
}

/// Runs prepare(i) for every item, in parallel when that pays, then apply(i) for every item in
/// order on the calling thread. On one thread each item is prepared just before it is applied,
/// while its data is at hand: the same results, as prepare(i) reads nothing apply(j) writes for
/// another item j.
template <typename Prepare, typename Apply>
void PrepareThenApply(int count, const Prepare& prepare, const Apply& apply) {
  WorkerPool& pool = WorkerPool::Instance();
  if (pool.threads() == 1 || PassGrain(count) >= count) {
    for (int i = 0; i < count; ++i) {
      prepare(i);
      apply(i);
    }
    return;
  }
  pool.For(count, PassGrain(count), [&prepare](int begin, int end, int) {
    for (int i = begin; i < end; ++i) prepare(i);
  });
  for (int i = 0; i < count; ++i) apply(i);
}

}  // namespace engine
