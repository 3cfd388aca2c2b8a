#pragma once
// Player input as a data source: the desktop session and headless scripts feed it between
// frames; the game reads it during frames. Pressed and released edges last one frame.
#include "platform/engine/KeyCode.h"
#include "platform/engine/Math.h"

#include <bitset>

namespace engine {

/// The engine's input state.
class Input {
 public:
  /// True while key is held.
  static bool GetKey(KeyCode key);
  /// True in the frame key went down.
  static bool GetKeyDown(KeyCode key);
  /// True in the frame key went up.
  static bool GetKeyUp(KeyCode key);
  /// True while mouse button 0, 1 or 2 is held.
  static bool GetMouseButton(int button);
  /// True in the frame the button went down.
  static bool GetMouseButtonDown(int button);
  /// True in the frame the button went up.
  static bool GetMouseButtonUp(int button);
  /// Pointer position in screen pixels, origin bottom-left.
  static Vector3 mousePosition();
  /// The device tilt as an acceleration vector (x right, y up, z out of the screen), in g.
  static Vector3 acceleration();
  /// True when any key or button is held.
  static bool anyKey();

  /// Feeds a key going down or up (seen by the game from the next frame).
  static void FeedKey(KeyCode key, bool down);
  /// Feeds the pointer position.
  static void FeedMousePosition(const Vector3& p);
  /// Feeds a mouse button going down or up.
  static void FeedMouseButton(int button, bool down);
  /// Feeds the tilt vector.
  static void FeedAcceleration(const Vector3& a);
  /// Releases everything and forgets edges (a fresh session).
  static void Reset();
  /// Makes fed input visible to the frame: called by the frame loop at its input step.
  static void BeginFrame();

 private:
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  static inline std::bitset<kKeys> fed_, held_, down_, up_, pressedSinceFrame_, releasedSinceFrame_;
  static inline Vector3 mouse_{0, 0, 0};
  static inline Vector3 acceleration_{0, 0, -1};
};

}  // namespace engine
