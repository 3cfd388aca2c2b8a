// The worker pool: every item of a pass done exactly once, by a worker the pool names, whatever
// the thread count and chunk size; passes back to back; the thread count changed between passes.
#include "platform/engine/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using engine::WorkerPool;

namespace {

// Runs passes over the shared worker pool and checks their results for items lost, repeated or
// read too early. The fixture sets the pool to the parameter's thread count before a test and back
// to one afterwards, because the single instance outlives each test. Counters written by several
// workers are atomic, and checks on them wait until For has returned.
class Pool : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { WorkerPool::Instance().SetThreads(GetParam()); }
  void TearDown() override { WorkerPool::Instance().SetThreads(1); }
};

TEST_P(Pool, DoesEveryItemOnceWithAWorkerInRange) {
  WorkerPool& pool = WorkerPool::Instance();
  ASSERT_EQ(pool.threads(), GetParam());
  struct Case {
    int count, grain;
  };
  // Covers an empty pass, a chunk larger than the pass, and uneven ends: 1000 in sevens leaves 6
  // items, 4097 in 64s leaves 1.
  for (const Case c : {Case{0, 4}, Case{1, 4}, Case{5, 8}, Case{1000, 1}, Case{1000, 7}, Case{4097, 64}}) {
    std::vector<std::atomic<int>> hits(static_cast<size_t>(c.count));
    std::atomic<bool> workerInRange{true};
    pool.For(c.count, c.grain, [&](int begin, int end, int worker) {
      if (worker < 0 || worker >= pool.threads() || end - begin > c.grain) workerInRange = false;
      for (int i = begin; i < end; ++i) ++hits[static_cast<size_t>(i)];
    });
    EXPECT_TRUE(workerInRange) << c.count << " items in chunks of " << c.grain;
    for (int i = 0; i < c.count; ++i) ASSERT_EQ(hits[static_cast<size_t>(i)], 1) << "item " << i << " of " << c.count;
  }
}

TEST_P(Pool, PassesBackToBackSeeEachOthersResults) {
  // Each pass reads what the one before wrote, as the crowd's steering passes do.
  std::vector<int> a(3000, 1), b(3000, 0);
  for (int round = 0; round < 200; ++round) {
    WorkerPool::Instance().For(3000, 16, [&](int begin, int end, int) {
      // Items read a neighbour that another worker may have written in the round before, so a pass
      // returning early would leave stale values. With every round adding 1 to the starting 1, 200
      // rounds give 201.
      for (int i = begin; i < end; ++i) b[static_cast<size_t>(i)] = a[static_cast<size_t>((i + 1) % 3000)] + 1;
    });
    std::swap(a, b);
  }
  for (int v : a) ASSERT_EQ(v, 201);
}

TEST_P(Pool, APassStartedInsideAPassRunsThereAsTheSameWorker) {
  std::vector<std::atomic<int>> hits(64 * 32);
  std::atomic<bool> sameWorker{true};
  WorkerPool::Instance().For(64, 1, [&](int begin, int end, int outer) {
    for (int i = begin; i < end; ++i)
      WorkerPool::Instance().For(32, 4, [&, i](int b, int e, int inner) {
        if (inner != outer) sameWorker = false;
        for (int j = b; j < e; ++j) ++hits[static_cast<size_t>(i * 32 + j)];
      });
  });
  EXPECT_TRUE(sameWorker);
  for (const auto& h : hits) ASSERT_EQ(h, 1);
}

INSTANTIATE_TEST_SUITE_P(Threads, Pool, ::testing::Values(1, 2, 5));

TEST(PoolThreads, ChangeBetweenPassesAndNeverDropBelowOne) {
  WorkerPool& pool = WorkerPool::Instance();
  for (int threads : {3, 1, 4, 0, -2}) {
    pool.SetThreads(threads);
    // Requests of 0 and -2 are raised to one thread, so a pass still has a worker to run it.
    EXPECT_EQ(pool.threads(), threads < 1 ? 1 : threads);
    std::atomic<int> sum{0};
    pool.For(100, 3, [&](int begin, int end, int) { sum += end - begin; });
    EXPECT_EQ(sum, 100);
  }
  pool.SetThreads(1);
}

}  // namespace
