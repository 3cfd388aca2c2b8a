#pragma once
// Lights the scene's lamps for the dark: every street lamp glows and throws a pool of light on
// the pavement, and every vehicle's head lamps glow with a beam ahead of them and its tail lamps
// glow red. Vehicles waiting inactive (the ones not chosen, a race's opponents, the traffic) are lit
// too, so a lamp is lit whenever it shows.
#include "platform/engine/MonoBehaviour.h"

namespace content {

/// Switches the lamps on when the scene starts.
class LampLighter : public engine::MonoBehaviour {
 public:
  /// Lights every lamp of the scene, once.
  void Start() override;
  /// How many lamps it lit (street lamps, head and tail lamps).
  int lit() const { return lit_; }

 private:
  int lit_ = 0;
};

}  // namespace content
