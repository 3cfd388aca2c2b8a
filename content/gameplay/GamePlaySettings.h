#pragma once
// The gameplay scenes' own configuration, read from content/data/gameplay.json: where each mode's
// navigation buttons lead, the pauses before the outcome panels, and the game-over reasons (with
// the one a passenger who cannot reach the vehicle gives).
#include "common/Scenes.h"
#include "platform/engine/TableReader.h"

#include <string>
#include <vector>

namespace content {

/// Configuration of the two gameplay scenes.
struct GamePlaySettings {
  /// Where a mode's buttons lead.
  struct Navigation {
    /// Loaded by the main-menu button.
    Scenes previousScene = Scenes::MainMenu;
    /// Loaded by the next-level button.
    Scenes nextScene = Scenes::MainMenu;
  };
  /// A game-over reason as the failure panel shows it.
  struct Reason {
    /// The picture's resource name ("Icons/Failed").
    std::string icon;
    /// The text.
    std::string text;
  };

  /// Fire-truck mode.
  Navigation fire;
  /// Ambulance mode.
  Navigation ambulance;
  /// Seconds from a win to its panel, 0–10.
  float gameWinDelay = 2;
  /// Seconds from a loss to its panel, 0–10.
  float gameLooseDelay = 2;
  /// The failure panel shows the reason.
  bool reasonBased = true;
  /// Whether the clock counts before the level's start-up decides it.
  bool timeActive = false;
  /// The reasons, indexed by a loss's reason index.
  std::vector<Reason> reasons;
  /// The reason a level is lost with when its passenger cannot reach the vehicle (an index of reasons).
  int passengerStuckReason = 0;

  /// Reads the table from JSON text; faults go to reader.
  static GamePlaySettings Read(engine::TableReader& reader, std::string_view text);
};

}  // namespace content
