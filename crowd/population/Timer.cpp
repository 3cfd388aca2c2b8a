/*
 * Delayed callbacks as coroutines: each waits first, then calls, and an empty callback skips only
 * the call, not the wait.
 */
#include "crowd/population/Timer.h"

#include "platform/engine/Time.h"

namespace crowd {

engine::Routine Timer::Start(float duration, std::function<void()> callback) {
  return Start(duration, false, std::move(callback));
}

engine::Routine Timer::Start(float duration, bool repeat, std::function<void()> callback) {
  do {
    co_await engine::WaitForSeconds(duration);
    if (callback) callback();
  } while (repeat);
}

engine::Routine Timer::StartRealtime(float time, std::function<void()> callback) {
  // Checked once a frame, so the callback comes on the first frame at or past time.
  const float start = engine::Time::realtimeSinceStartup();
  while (engine::Time::realtimeSinceStartup() - start < time) co_await engine::NextFrame();
  if (callback) callback();
}

engine::Routine Timer::NextFrame(std::function<void()> callback) {
  co_await engine::EndOfFrame();
  if (callback) callback();
}

}  // namespace crowd
