#pragma once
// The wall between the engine and game code: hooks, invokes, waits and callbacks run through
// Guarded, so whatever they throw, std::exception or anything else, is logged and the frame goes on.
#include "platform/engine/Debug.h"

namespace engine {

/// Runs f; a throw of any type is logged as "<context()>: <message>" and swallowed. context is called
/// only then, so building its text costs nothing on the usual path. False when f threw.
template <typename F, typename Context>
bool Guarded(F&& f, Context&& context) {
  try {
    f();
    return true;
  } catch (...) {
    Debug::LogCaught(context());
    return false;
  }
}

}  // namespace engine
