#pragma once
// The mouse (standing in for a finger) held on a widget: taken when button 0 goes down over the
// widget, let go when the button goes up. What holds it is whoever grabbed it, wherever the pointer
// moves after, so a steering wheel keeps turning when the pointer leaves it.
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace vehicle {

/// The pointer's hold on one widget, updated once per frame.
class PointerGrab {
 public:
  /// Follows the mouse this frame; widget is the object the grab belongs to.
  void Update(engine::GameObject* widget);
  /// Lets go (the widget was hidden).
  void Release() { grabbed_ = false; }
  /// True while the grab holds.
  bool grabbed() const { return grabbed_; }
  /// True while button 0 is held with the pointer over the widget or one of its children.
  bool over() const { return over_; }
  /// Where the pointer is on the reference canvas.
  const engine::Vector2& point() const { return point_; }

 private:
  bool grabbed_ = false;
  bool over_ = false;
  engine::Vector2 point_{0, 0};
};

}  // namespace vehicle
