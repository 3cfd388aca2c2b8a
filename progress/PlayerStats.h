#pragma once
// The saved lock state of one vehicle, keyed by the vehicle's name.
#include <string>

/// One vehicle's entry in the saved progress.
struct PlayerStats {
  /// The vehicle's name.
  std::string Name;
  /// True while the vehicle is locked; entries start locked.
  bool Lock = true;

  /// Entries are equal when name and lock are.
  bool operator==(const PlayerStats&) const = default;
};
