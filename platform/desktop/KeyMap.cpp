/*
 * Maps SDL key symbols to engine key codes, by offset for letters, digits and function keys and by
 * a switch for the rest; unknown keys become None.
 */
#include "platform/desktop/KeyMap.h"

#include <SDL.h>

namespace desktop {

engine::KeyCode KeyMap::FromSdl(int32_t sdlKey) {
  using engine::KeyCode;
  // Relies on both enums numbering each run consecutively: SDLK_c is 2 past SDLK_a, so it becomes
  // the code 2 past A.
  auto offset = [](KeyCode first, int32_t steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); };
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return offset(KeyCode::A, sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return offset(KeyCode::Alpha0, sdlKey - SDLK_0);
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return offset(KeyCode::F1, sdlKey - SDLK_F1);
  switch (sdlKey) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    // Keypad Enter shares Return's code, so the engine cannot tell the two apart.
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

}  // namespace desktop
