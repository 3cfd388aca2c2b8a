#pragma once
// A control the player can use: it takes clicks while it is interactable and every control group
// above it allows interaction.
#include "platform/engine/Behaviour.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class RectTransform;
struct CanvasGroupState;

/// Base of buttons, toggles and sliders.
class Selectable : public Behaviour {
 public:
  /// Whether the control can be used.
  bool interactable = true;

  /// True when interactable and no control group above forbids it.
  bool IsInteractable() const;
  /// True when interactable under groups, the control groups' state at its object.
  bool IsInteractable(const CanvasGroupState& groups) const;
  /// The control's layout (added when it has none).
  RectTransform* rectTransform() const;
  /// Reacts to a click that reached it (the event system has checked that it may).
  virtual void OnPointerClick(const PointerEventData& click) = 0;

  void Awake() override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) = default;
};

}  // namespace engine
