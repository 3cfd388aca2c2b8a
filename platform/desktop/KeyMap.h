#pragma once
// Which engine key an SDL key is.
#include "platform/engine/KeyCode.h"

#include <cstdint>

namespace desktop {

/// The keyboard's mapping onto the engine's keys.
class KeyMap {
 public:
  /// The engine key for an SDL keycode (layout-aware, so A is where the user's A is), or
  /// KeyCode::None for keys the game does not know.
  static engine::KeyCode FromSdl(int32_t sdlKey);
};

}  // namespace desktop
