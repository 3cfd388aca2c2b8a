#pragma once
// A panel's rectangular advert: while the panel (this component's object) is open, the banner
// makes way for the rectangle.
#include "platform/engine/MonoBehaviour.h"

/// Shows the rectangular advert while its panel is open.
class MRC : public engine::MonoBehaviour {
 public:
  /// The panel opened: hides the banner and asks for the mrec placement.
  void OnEnable() override;
  /// The panel closed (or went with its scene): hides the rectangle.
  void OnDisable() override;
};
