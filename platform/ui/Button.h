#pragma once
// A push button: a click calls its listeners in the order they were added.
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

/// A button.
class Button : public Selectable {
 public:
  Button() = default;
  /// Copies the settings; listeners stay with the original.
  Button(const Button& other) : Selectable(other) {}

  /// Called on every click that reaches the button.
  Event<> onClick;

  void OnPointerClick(const PointerEventData& click) override;
};

}  // namespace engine
