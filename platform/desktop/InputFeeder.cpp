/*
 * Translates one SDL event at a time into engine input. Only the two tilt flags persist between
 * events; they let TiltAcceleration combine keys that were pressed separately.
 */
#include "platform/desktop/InputFeeder.h"

#include "platform/desktop/KeyMap.h"
#include "platform/engine/Input.h"

#include <SDL.h>

#include <cmath>

namespace desktop {

void InputFeeder::Handle(const SDL_Event& event, int windowWidth, int windowHeight, int drawableWidth,
                         int drawableHeight) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key makes SDL repeat the key-down event; dropping repeats feeds one press only.
      if (event.key.repeat) return;
      const bool down = event.type == SDL_KEYDOWN;
      const engine::KeyCode key = KeyMap::FromSdl(event.key.keysym.sym);
      engine::Input::FeedKey(key, down);
      if (key == engine::KeyCode::Q) tiltLeft_ = down;
      if (key == engine::KeyCode::E) tiltRight_ = down;
      if (key == engine::KeyCode::Q || key == engine::KeyCode::E) engine::Input::FeedAcceleration(TiltAcceleration());
      return;
    }
    case SDL_MOUSEMOTION:
      FeedPointer(event.motion.x, event.motion.y, windowWidth, windowHeight, drawableWidth, drawableHeight);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The position goes first, so the button change is fed with the pointer already where the
      // click happened.
      FeedPointer(event.button.x, event.button.y, windowWidth, windowHeight, drawableWidth, drawableHeight);
      // SDL numbers left, middle, right as 1, 2, 3; the engine as 0, 2, 1.
      const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
      if (button >= 0) engine::Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return;
    }
    default:
      return;
  }
}

engine::Vector3 InputFeeder::TiltAcceleration() const {
  // Both keys held cancel out to no lean.
  const float lean = static_cast<float>((tiltRight_ ? 1 : 0) - (tiltLeft_ ? 1 : 0)) * kTiltDegrees *
                     engine::Mathf::Deg2Rad;
  // A vector of length 1: flat gives (0, 0, -1), E gives about (0.5, 0, -0.87) and Q the same with
  // x negative.
  return {std::sin(lean), 0.0f, -std::cos(lean)};
}

void InputFeeder::FeedPointer(int x, int y, int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight) {
  // Avoids dividing by a window size of zero.
  if (windowWidth <= 0 || windowHeight <= 0) return;
  const float sx = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
  // Scales to pixels and flips y: in a 600 high window with a 1200 high drawable, y = 150 becomes
  // 1200 - 300 = 900.
  const float sy = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
  engine::Input::FeedMousePosition(
      {static_cast<float>(x) * sx, static_cast<float>(drawableHeight) - static_cast<float>(y) * sy, 0.0f});
}

}  // namespace desktop
