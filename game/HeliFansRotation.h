#pragma once
// Spins a helicopter's rotor (or any fan) about one of its own axes, every physics step.
#include "platform/engine/MonoBehaviour.h"

/// Turns its object at speed degrees per second about the first of x, y, z that is set.
class HeliFansRotation : public engine::MonoBehaviour {
 public:
  /// Degrees per second.
  int speed = 0;
  /// The axis to spin about; only the first one set counts.
  bool x = false, y = false, z = false;

  /// Turns by speed × the step's length about the axis.
  void FixedUpdate() override;
};
