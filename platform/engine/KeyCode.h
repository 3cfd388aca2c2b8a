#pragma once
// Keys and mouse buttons the game reads.

namespace engine {

/// A key of the keyboard (or the phone's back key, which is Escape).
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,
  Count
};

/// The key's name as scripts write it ("Space", "UpArrow", "A", …).
const char* KeyName(KeyCode key);
/// The key named name, or KeyCode::None.
KeyCode KeyFromName(const char* name);

}  // namespace engine
