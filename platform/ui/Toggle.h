#pragma once
// An on/off switch: a click flips it, and every change calls its listeners with the new state.
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

/// A toggle.
class Toggle : public Selectable {
 public:
  Toggle() = default;
  /// Copies the settings and state; listeners stay with the original.
  Toggle(const Toggle& other) : Selectable(other), isOn_(other.isOn_) {}

  /// Called with the new state whenever it changes.
  Event<bool> onValueChanged;

  /// Whether the toggle is on.
  bool isOn() const { return isOn_; }
  /// Switches it; the listeners hear of a change.
  void SetIsOn(bool value);
  /// Switches it without telling the listeners (a screen showing a stored setting).
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

  void OnPointerClick(const PointerEventData& click) override;

 private:
  bool isOn_ = false;
};

}  // namespace engine
