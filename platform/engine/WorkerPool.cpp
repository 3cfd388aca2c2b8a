#include "platform/engine/WorkerPool.h"

#include <algorithm>

namespace engine {

namespace {

// How many times an idle thread polls before it sleeps (each poll a pause of some tens of cycles,
// some tens of microseconds in all). The passes of one step follow each other within microseconds,
// so the poll saves a wake-up per pass; between frames the threads sleep.
constexpr int kPolls = 2000;

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The worker a thread runs a chunk as (-1 outside passes): a pass started from inside a chunk runs
// there alone, as the same worker, so it uses that worker's scratch space.
thread_local int runningAs = -1;

constexpr uint32_t PassOf(uint64_t ticket) { return static_cast<uint32_t>(ticket >> 32); }
constexpr int ItemOf(uint64_t ticket) { return static_cast<int>(ticket & 0xffffffffu); }

// Polls until done(value) holds, then sleeps between changes of value; returns the value that did.
template <typename T, typename Done>
T Await(const std::atomic<T>& value, const Done& done) {
  T now = value.load(std::memory_order_acquire);
  for (int i = 0; i < kPolls && !done(now); ++i) {
    Pause();
    now = value.load(std::memory_order_acquire);
  }
  while (!done(now)) {
    value.wait(now, std::memory_order_acquire);
    now = value.load(std::memory_order_acquire);
  }
  return now;
}

}  // namespace

WorkerPool& WorkerPool::Instance() {
  static WorkerPool pool;
  return pool;
}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::SetThreads(int count) {
  count = std::max(1, count);
  if (count == threads()) return;
  Stop();
  const uint32_t seen = pass_;  // the passes a new thread takes no part in
  bells_ = std::make_unique<Bell[]>(static_cast<size_t>(count - 1));
  for (int i = 1; i < count; ++i) {
    bells_[static_cast<size_t>(i - 1)].pass.store(seen, std::memory_order_relaxed);
    workers_.emplace_back([this, i, seen] { Loop(i, seen); });
  }
}

void WorkerPool::Stop() {
  if (workers_.empty()) return;
  stopping_.store(true, std::memory_order_relaxed);
  ticket_.store(static_cast<uint64_t>(++pass_) << 32, std::memory_order_release);
  for (size_t i = 0; i < workers_.size(); ++i) Ring(i, pass_);
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  bells_.reset();
  stopping_.store(false, std::memory_order_relaxed);
}

void WorkerPool::Run(int count, int grain, Erased call, const void* body) {
  if (count <= 0) return;
  grain = std::max(1, grain);
  if (workers_.empty() || count <= grain || runningAs >= 0) {
    const int worker = std::max(runningAs, 0);
    for (int begin = 0; begin < count; begin += grain) call(body, begin, std::min(begin + grain, count), worker);
    return;
  }
  const uint32_t pass = ++pass_;
  Pass& p = passes_[pass & 1];
  // This slot's last pass ended two tickets ago; the fence keeps that ticket ahead of the new
  // fields for a thread that still reads them (it then finds the ticket changed and lets go).
  std::atomic_thread_fence(std::memory_order_release);
  p.call.store(call, std::memory_order_relaxed);
  p.body.store(body, std::memory_order_relaxed);
  p.count.store(count, std::memory_order_relaxed);
  p.grain.store(grain, std::memory_order_relaxed);
  done_.store(0, std::memory_order_relaxed);
  ticket_.store(static_cast<uint64_t>(pass) << 32, std::memory_order_release);
  // Threads beyond one per chunk would find nothing left to take.
  const int chunks = (count - 1) / grain + 1;
  const size_t helpers = std::min(workers_.size(), static_cast<size_t>(chunks - 1));
  for (size_t i = 0; i < helpers; ++i) Ring(i, pass);
  Work(pass, 0);
  Await(done_, [count](int done) { return done == count; });
}

void WorkerPool::Ring(size_t worker, uint32_t pass) {
  std::atomic<uint32_t>& bell = bells_[worker].pass;
  bell.store(pass, std::memory_order_release);
  bell.notify_one();
}

void WorkerPool::Work(uint32_t pass, int worker) {
  const Pass& p = passes_[pass & 1];
  uint64_t ticket = ticket_.load(std::memory_order_acquire);
  for (;;) {
    if (PassOf(ticket) != pass) return;
    // The fields read are this pass's if the ticket still names it when the chunk is taken.
    const int count = p.count.load(std::memory_order_relaxed);
    const int begin = ItemOf(ticket);
    if (begin >= count) return;
    const int grain = p.grain.load(std::memory_order_relaxed);
    const Erased call = p.call.load(std::memory_order_relaxed);
    const void* body = p.body.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    if (!ticket_.compare_exchange_weak(ticket, ticket + static_cast<uint64_t>(grain), std::memory_order_acq_rel,
                                       std::memory_order_acquire))
      continue;
    const int end = std::min(begin + grain, count);
    runningAs = worker;
    call(body, begin, end, worker);
    runningAs = -1;
    if (done_.fetch_add(end - begin, std::memory_order_acq_rel) + (end - begin) == count) done_.notify_one();
    ticket = ticket_.load(std::memory_order_acquire);
  }
}

void WorkerPool::Loop(int worker, uint32_t seen) {
  const std::atomic<uint32_t>& bell = bells_[static_cast<size_t>(worker - 1)].pass;
  for (;;) {
    seen = Await(bell, [seen](uint32_t pass) { return pass != seen; });
    if (stopping_.load(std::memory_order_relaxed)) return;
    Work(seen, worker);
  }
}

}  // namespace engine
