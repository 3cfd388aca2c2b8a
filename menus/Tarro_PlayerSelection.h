#pragma once
// The fire-truck selection screen; the trucks' bought states live in SaveData::Players.
#include "menus/PlayerSelectionScreen.h"

/// The fire-truck selection screen.
class Tarro_PlayerSelection : public PlayerSelectionScreen {
 public:
  /// The fire trucks in display order.
  std::vector<PlayerAttributes> Players;

  Tarro_PlayerSelection() : PlayerSelectionScreen(&SaveData::Players) {}
  Tarro_PlayerSelection(const Tarro_PlayerSelection& other) = default;

  std::vector<PlayerAttributes>& Vehicles() override { return Players; }
};
