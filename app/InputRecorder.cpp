/*
 * Turns each frame's input state into script lines: keys first, then the pointer, then the tilt,
 * all stamped with the frame's start. What is held and what was last seen carry over between
 * calls, so Capture has to see every frame in order.
 */
#include "app/InputRecorder.h"

#include "platform/engine/Files.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"

namespace sirens::app {

using engine::Input;
using engine::KeyCode;
using Kind = InputScript::Event::Kind;

void InputRecorder::Add(InputScript::Event e) { lines_ += InputScript::Line(e) + "\n"; }

void InputRecorder::Capture(double frameStart) {
  // Keys: a press and a release latched in one frame came in the order the key's state says.
  for (size_t i = 1; i < static_cast<size_t>(KeyCode::Mouse0); ++i) {
    const auto key = static_cast<KeyCode>(i);
    const bool down = Input::GetKeyDown(key), up = Input::GetKeyUp(key);
    if (!down && !up) continue;
    InputScript::Event e{frameStart, Kind::KeyDown, key, {}, {}};
    // A key already held can only have been released and then pressed again, so the release is
    // written first and the key ends held.
    if (down && up && held_[i]) {
      e.kind = Kind::KeyUp;
      Add(e);
      e.kind = Kind::KeyDown;
      Add(e);
    } else if (down && up) {
      Add(e);
      e.kind = Kind::KeyUp;
      Add(e);
      // A key that was up has been tapped and ends up. The assignment after the chain would store
      // down, which is true here, hence the continue.
      held_[i] = false;
      continue;
    } else {
      e.kind = down ? Kind::KeyDown : Kind::KeyUp;
      Add(e);
    }
    held_[i] = down;
  }

  // The pointer, on the canvas: its button 0, and its moves while the button is held.
  const engine::Vector3 mouse = Input::mousePosition();
  const engine::Vector2 at = engine::Canvas::ScreenToCanvas({mouse.x, mouse.y});
  const engine::Vector3 point{at.x, at.y, 0};
  const bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
  if (pressed && released && !pointerHeld_) {
    Add({frameStart, Kind::ClickAt, KeyCode::None, {}, point});
  } else {
    // With both in one frame, this branch means the button was held: it was let go and pressed
    // again, so the release goes first and pointerHeld_ ends true.
    if (released) Add({frameStart, Kind::MouseUp, KeyCode::None, {}, point});
    if (pressed) Add({frameStart, Kind::MouseDown, KeyCode::None, {}, point});
    if (!pressed && !released && pointerHeld_ && point != pointer_)
      Add({frameStart, Kind::MouseMove, KeyCode::None, {}, point});
    if (pressed || released) pointerHeld_ = pressed;
  }
  pointer_ = point;

  const engine::Vector3 tilt = Input::acceleration();
  // tilt_ starts at (0, 0, -1), so a run whose acceleration stays at that value writes no tilt
  // line.
  if (tilt != tilt_) Add({frameStart, Kind::Tilt, KeyCode::None, {}, tilt});
  tilt_ = tilt;
}

std::string InputRecorder::Text() const { return "# Sirens input script: <seconds> <event>\n" + lines_; }

bool InputRecorder::Save(const std::filesystem::path& file, std::string& error) const {
  return engine::Files::WriteAllText(file, Text(), &error);
}

}  // namespace sirens::app
