#pragma once
// A loading bar that fills while its loading screen is up: each time its object is enabled the
// bar's image starts empty and fills to the full over the screen's wait.
#include "platform/engine/MonoBehaviour.h"

namespace content {

/// Fills the image on its object from 0 to 1 over seconds, from each enable.
class LoadingBarFill : public engine::MonoBehaviour {
 public:
  /// Seconds from empty to full.
  float seconds = 1;

  /// Empties the bar and starts the fill.
  void OnEnable() override;
};

}  // namespace content
