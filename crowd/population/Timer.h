#pragma once
// Waiting routines the crowd code starts on a component of its choice: a callback after some game
// time (once or for ever), after some real time, or at the end of the frame.
#include "platform/engine/Routine.h"

#include <functional>

namespace crowd {

/// Routine factories for delayed callbacks.
class Timer {
 public:
  /// Waits duration seconds of game time, then calls callback (when set).
  static engine::Routine Start(float duration, std::function<void()> callback);
  /// As Start; with repeat it waits and calls again for ever.
  static engine::Routine Start(float duration, bool repeat, std::function<void()> callback);
  /// Waits time seconds of real time, whatever the time scale, then calls callback (when set).
  static engine::Routine StartRealtime(float time, std::function<void()> callback);
  /// Waits for the end of the current frame, then calls callback (when set).
  static engine::Routine NextFrame(std::function<void()> callback);
};

}  // namespace crowd
