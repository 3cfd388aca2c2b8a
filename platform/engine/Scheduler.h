#pragma once
// Pending delayed calls and suspended routines, ordered by when they are due. Each is bound to
// the component that made it and goes with it.
#include "platform/engine/Routine.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MonoBehaviour;

/// The engine's scheduler of invokes and routines.
class Scheduler {
 public:
  /// The process-wide scheduler.
  static Scheduler& Instance();

  /// Schedules fn for owner at game time `due` (repeating every rate seconds when rate > 0).
  void AddInvoke(MonoBehaviour* owner, std::string name, double due, double rate, std::function<void()> fn);
  /// Cancels owner's invokes (all, or those named name).
  void CancelInvokes(MonoBehaviour* owner, const std::string_view* name);
  /// True while owner has an invoke pending (any, or one named name).
  bool HasInvoke(const MonoBehaviour* owner, const std::string_view* name) const;
  /// Runs every invoke due by game time now.
  void RunDueInvokes(double now);

  /// Starts a routine for owner and runs it to its first wait.
  Coroutine Start(MonoBehaviour* owner, std::coroutine_handle<RoutinePromise> h, std::string name);
  /// Stops one routine.
  void Stop(uint32_t slot, uint32_t generation);
  /// Stops owner's routines (all, or those named name).
  void StopAll(MonoBehaviour* owner, const std::string_view* name);
  /// True while the routine lives.
  bool IsRunning(uint32_t slot, uint32_t generation) const;
  /// Resumes the routines whose time, real-time, next-frame or predicate wait is over.
  void RunDueRoutines(double now, double realNow, uint64_t frame);
  /// Resumes the routines waiting for the end of this frame.
  void RunEndOfFrame();

  /// Number of pending invokes.
  size_t PendingInvokes() const { return liveInvokes_; }
  /// Number of live routines.
  size_t LiveRoutines() const { return liveRoutines_; }
  /// Drops everything (a fresh engine in the same process).
  void Clear();

 private:
  struct InvokeSlot {
    MonoBehaviour* owner = nullptr;
    std::string name;
    std::function<void()> fn;
    double first = 0;
    double rate = 0;
    uint64_t fired = 0;
    uint32_t generation = 1;
    bool live = false;
  };
  struct RoutineSlot {
    std::coroutine_handle<RoutinePromise> handle;
    MonoBehaviour* owner = nullptr;
    std::string name;
    uint32_t generation = 1;
    uint32_t parentSlot = 0, parentGeneration = 0;
    uint64_t queuedFrame = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
  };
  struct Due {
    double at;
    uint64_t seq;
    uint32_t slot, generation;
  };
  struct Ticket {
    uint32_t slot, generation;
  };

  uint32_t NewInvokeSlot();
  void FreeInvoke(uint32_t slot);
  uint32_t NewRoutineSlot();
  void Resume(uint32_t slot);
  void Park(uint32_t slot);
  void Finish(uint32_t slot);
  void Destroy(uint32_t slot);
  void WakeParent(uint32_t parentSlot, uint32_t parentGeneration);
  void DrainReady();
  bool Valid(const Ticket& t) const;
  static void PushDue(std::vector<Due>& heap, Due d);
  static Due PopDue(std::vector<Due>& heap);

  std::vector<InvokeSlot> invokes_;
  std::vector<uint32_t> freeInvokes_;
  std::vector<Due> invokeHeap_;
  std::vector<RoutineSlot> routines_{1};  // slot 0 never names a routine
  std::vector<uint32_t> freeRoutines_;
  std::vector<Due> timeHeap_, realtimeHeap_;
  std::vector<Ticket> nextFrame_, polled_, endOfFrame_, ready_;
  std::vector<Ticket> sweep_;  // reused each frame so the sweeps allocate nothing
  std::vector<Due> deferred_;
  uint64_t seq_ = 0;
  size_t liveInvokes_ = 0, liveRoutines_ = 0;
};

}  // namespace engine
