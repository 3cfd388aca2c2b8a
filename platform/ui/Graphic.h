#pragma once
// Something drawn on a canvas: a colour, and whether pointer clicks stop at it.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace engine {

class RectTransform;

/// Base of the drawn widgets (images and text labels).
class Graphic : public Behaviour {
 public:
  /// Tint (images) or text colour (labels).
  Color color = Color::White();
  /// Whether pointer clicks stop at this widget (and go to the control holding it).
  bool raycastTarget = true;

  /// The widget's layout (added when it has none).
  RectTransform* rectTransform() const;

  void Awake() override;

 protected:
  Graphic() = default;
  Graphic(const Graphic& other) = default;
};

}  // namespace engine
