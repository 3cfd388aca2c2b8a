#pragma once
// The ambulance selection screen; the ambulances' bought states live in SaveData::Players2, so
// neither family's list is merged towards the other's vehicle names.
#include "menus/PlayerSelectionScreen.h"

/// The ambulance selection screen.
class Tarro_PlayerSelection_Amb : public PlayerSelectionScreen {
 public:
  /// The ambulances in display order.
  std::vector<PlayerAttributes> Players2;

  Tarro_PlayerSelection_Amb() : PlayerSelectionScreen(&SaveData::Players2) {}
  Tarro_PlayerSelection_Amb(const Tarro_PlayerSelection_Amb& other) = default;

  std::vector<PlayerAttributes>& Vehicles() override { return Players2; }
};
