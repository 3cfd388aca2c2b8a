#pragma once
// Walks the population's citizens from goal point to goal point (the anchors, in order), as their
// wander will once they have a behaviour loop: a stand-in for the minds' decisions until then.
#include "platform/engine/MonoBehaviour.h"

namespace content {

/// Sends every living citizen that is free on to its next goal point.
class CitizenStroll : public engine::MonoBehaviour {
 public:
  /// Seconds between two rounds.
  float interval = 0.5f;

  /// Starts the rounds.
  void Start() override;

 private:
  void Stroll();
};

}  // namespace content
