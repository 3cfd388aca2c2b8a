#pragma once
// Worker threads for the data-parallel passes inside platform layers (the navigation crowd's
// steering, for one). Game code never runs on them: a pass starts on the main thread, the main
// thread works on it too, and the call returns when every item is done, so nothing outside the
// pass sees a second thread. Items go in chunks to whichever thread asks first, and a thread that
// wakes late, after the last chunk is gone, leaves the pass alone: no pass waits for a thread that
// has no share in it. A pass calls only as many threads as it has chunks (the caller's included), so
// the small passes of a scene with few agents leave the other threads asleep. A body that writes only its own items' data, and reads only data no item
// writes, gives the same result with any number of threads.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

/// The process-wide pool of worker threads.
class WorkerPool {
 public:
  /// The pool, with one thread (the caller's) until SetThreads.
  static WorkerPool& Instance();
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// Uses `count` threads in all, the caller's included (at least 1); call between passes only.
  void SetThreads(int count);
  /// Threads a pass may use, the caller's included.
  int threads() const { return static_cast<int>(workers_.size()) + 1; }

  /// Runs body(begin, end, worker) over [0, count) in chunks of at most `grain` items and returns
  /// when all are done. `worker` is in [0, threads()): 0 for the calling thread, so a body can keep
  /// scratch space per worker. The body must not throw; a pass it starts runs on its own thread
  /// alone, as the same worker.
  template <typename Body>
  void For(int count, int grain, const Body& body) {
    Run(count, grain, [](const void* b, int begin, int end, int worker) {
      (*static_cast<const Body*>(b))(begin, end, worker);
    }, &body);
  }

 private:
  using Erased = void (*)(const void* body, int begin, int end, int worker);
  // One pass's work. Two of them alternate, so the next pass is written while a thread that woke
  // late may still read the last one; a thread only acts on a pass its ticket still names.
  struct Pass {
    std::atomic<Erased> call{nullptr};
    std::atomic<const void*> body{nullptr};
    std::atomic<int> count{0};
    std::atomic<int> grain{1};
  };

  // A worker's call: the last pass it was asked to help with. Each sits on its own cache line, so
  // calling one worker leaves the others' polling undisturbed.
  struct alignas(64) Bell {
    std::atomic<uint32_t> pass{0};
  };

  WorkerPool() = default;
  void Run(int count, int grain, Erased call, const void* body);
  void Ring(size_t worker, uint32_t pass);
  void Work(uint32_t pass, int worker);
  void Loop(int worker, uint32_t seen);
  void Stop();

  std::vector<std::thread> workers_;
  std::unique_ptr<Bell[]> bells_;  // one per worker thread (worker i rings at i - 1)
  std::array<Pass, 2> passes_;
  // The pass under way (high 32 bits) and the first item of its next chunk (low 32 bits); a chunk
  // is taken by moving the item on, which fails once the pass has changed.
  std::atomic<uint64_t> ticket_{0};
  std::atomic<int> done_{0};  // items of the pass under way that are done
  uint32_t pass_ = 0;         // the caller's count of passes started
  std::atomic<bool> stopping_{false};
};

}  // namespace engine
