#pragma once
// Holds a figure's animator in one state for the figures scene: it keeps the state playing (again
// when it ends), keeps a parameter set that the state needs (a walk's "walk", a passenger's
// "PassengerState") and takes the root motion without moving, so a walker walks on the spot.
#include "platform/engine/MonoBehaviour.h"

#include <string>

namespace content {

/// Keeps its object's animator in state.
class FigureShowcase : public engine::MonoBehaviour {
 public:
  /// The state played (empty: the parameter leads the animator into it).
  std::string state;
  /// A bool parameter kept true, or an int parameter kept at value (empty: none).
  std::string parameter;
  int value = 1;

  /// Keeps the parameter and the state.
  void Update() override;
  /// Leaves the object where it stands.
  void OnAnimatorMove() override {}
};

}  // namespace content
