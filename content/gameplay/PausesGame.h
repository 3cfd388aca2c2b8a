#pragma once
// Holds the game while its object is shown (a tutorial's message panel): the time scale drops to 0
// each time the object becomes active. Whoever hides it sets the game going again.
#include "platform/engine/MonoBehaviour.h"

namespace content {

/// Stops game time while its object is shown.
class PausesGame : public engine::MonoBehaviour {
 public:
  /// Shown: game time stops.
  void OnEnable() override;
};

}  // namespace content
