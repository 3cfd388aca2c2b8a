#pragma once
// Steers the HUD's guidance through a level: the arrow and the minimap's pin follow the finish
// point of the current objective (the first one shown, so they move on whenever the level
// controller shows the next), they measure from the vehicle in use, the map marks the vehicles
// racing the player, and once the level is won or lost the guidance goes. In free mode there is
// nothing to point at: the arrow stays hidden and the map shows the streets around the vehicle.
#include "platform/engine/Color.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/hud/Guidance.h"

class Tarro_GameController;

/// The guidance of a gameplay scene, steered from the level controller's state.
class ObjectiveGuidance : public engine::MonoBehaviour {
 public:
  /// The guidance steered.
  engine::Ref<engine::Guidance> guidance;
  /// Opponents' colour on the minimap.
  engine::Color opponentColor{1.0f, 0.85f, 0.1f, 1};

  /// The finish point the guidance points at now, or null (none shown, free mode, level over).
  static engine::Transform* CurrentFinishPoint(const Tarro_GameController& controller);

  /// Follows this frame's objective and vehicle, or hides the guidance once the level is over.
  void Update() override;

 private:
  void MarkOpponents(const Tarro_GameController& controller);

  bool opponentsMarked_ = false;
};
