#pragma once
// The phone's back key, which the desktop maps to Escape.

/// The back key as the menu screens read it.
class BackKey {
 public:
  BackKey() = delete;

  /// True in the frame the back key went down (a held key acts once).
  static bool Pressed();
};
