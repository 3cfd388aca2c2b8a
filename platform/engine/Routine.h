#pragma once
// Resumable routines as C++20 coroutines. A member function returning Routine is started with
// MonoBehaviour::StartCoroutine and may co_await the waits below, another started routine
// (a Coroutine) or a nested Routine, which is started and waited for.
//
// Routines are bound to the component that started them: they stop when it is destroyed or its
// object is deactivated. Parameters are taken by value; a lambda coroutine's captures do not
// live in the coroutine, so use member functions or parameters instead.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
enum class WaitKind : uint8_t { NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Routine };

class Routine;

/// Promise of a Routine; the scheduler reads the wait it records.
struct RoutinePromise {
  WaitKind wait = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> predicate;
  uint32_t slot = 0;        ///< this routine's scheduler slot
  uint32_t childSlot = 0;   ///< the routine it waits for (WaitKind::Routine)
  uint32_t childGeneration = 0;
  std::coroutine_handle<RoutinePromise> pendingChild;  ///< a nested Routine to start
  std::exception_ptr error;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

/// Handle to a started routine; co_await it to wait until it finishes.
class Coroutine {
 public:
  Coroutine() = default;
  Coroutine(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  /// True while the routine has not finished or been stopped.
  bool IsRunning() const;
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    h.promise().wait = WaitKind::Routine;
    h.promise().childSlot = slot_;
    h.promise().childGeneration = generation_;
  }
  void await_resume() const {}

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// A routine not yet started: the return type of routine functions.
class Routine {
 public:
  using promise_type = RoutinePromise;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Hands the coroutine over to the scheduler.
  std::coroutine_handle<RoutinePromise> Release() { return std::exchange(handle_, {}); }

  // co_await on a Routine starts it nested under the same component and waits for it.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    h.promise().wait = WaitKind::Routine;
    h.promise().pendingChild = Release();
  }
  void await_resume() const noexcept {}

 private:
  friend struct RoutinePromise;
  explicit Routine(std::coroutine_handle<RoutinePromise> h) : handle_(h) {}
  std::coroutine_handle<RoutinePromise> handle_;
};

inline Routine RoutinePromise::get_return_object() {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

namespace detail {
/// Base of the simple waits: records kind and seconds in the promise.
struct SimpleWait {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const noexcept {
    h.promise().wait = kind;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits s seconds of scaled game time (stalls while the time scale is 0).
struct WaitForSeconds : detail::SimpleWait {
  explicit WaitForSeconds(double s) : SimpleWait{WaitKind::Seconds, s} {}
};
/// Waits s seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::SimpleWait {
  explicit WaitForSecondsRealtime(double s) : SimpleWait{WaitKind::Realtime, s} {}
};
/// Waits until the next frame.
struct NextFrame : detail::SimpleWait {
  NextFrame() : SimpleWait{WaitKind::NextFrame, 0} {}
};
/// Waits until the end of the current frame, after drawing.
struct EndOfFrame : detail::SimpleWait {
  EndOfFrame() : SimpleWait{WaitKind::EndOfFrame, 0} {}
};

/// Waits until pred() is true, checked once a frame.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    h.promise().wait = WaitKind::Until;
    h.promise().predicate = std::move(pred);
  }
  void await_resume() const noexcept {}
};

/// Waits while pred() is true, checked once a frame.
struct WaitWhile {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) {
    h.promise().wait = WaitKind::While;
    h.promise().predicate = std::move(pred);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
