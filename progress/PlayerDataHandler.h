#pragma once
// Keeps a saved vehicle list (SaveData::Instance->Players unless a screen names another) in step
// with a vehicle-selection screen's vehicle array, and copies the saved lock states back into the
// vehicles.
#include "progress/PlayerStats.h"
#include "progress/SaveData.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

/// A screen's vehicle: a name and a locked flag.
template <typename T>
concept LockableVehicle = requires(T& v) {
  { v.Name } -> std::convertible_to<std::string>;
  { v.Locked } -> std::convertible_to<bool>;
};

/// Merges a screen's vehicles with the saved list; no state, one per call.
class PlayerDataHandler {
 public:
  /// Merges the saved list with the vehicles (an empty list is filled from them; a longer list
  /// loses the names no vehicle has; a shorter one gains the vehicles it lacks; equal counts merge
  /// nothing), saves, then sets each vehicle's Locked from the entry at the same index when the
  /// names match. The list is SaveData::Players, or the record's list named by saved (a family of
  /// vehicles with a list of its own). Returns Players.
  template <LockableVehicle Vehicle>
  std::vector<Vehicle>& CheckSaveDataPlayers(std::vector<Vehicle>& Players,
                                             std::vector<PlayerStats> SaveData::*saved = &SaveData::Players);

  /// New entries copied from Big whose Name no entry of Small has, in Big's order.
  std::vector<PlayerStats> giveUnique(const std::vector<PlayerStats>& Small, const std::vector<PlayerStats>& Big) const;

 private:
  // Merges the screen's entries into the saved list and saves; the merged list, or null when no
  // progress record is loaded.
  const std::vector<PlayerStats>* MergeIntoSaveData(const std::vector<PlayerStats>& screen,
                                                    std::vector<PlayerStats> SaveData::*saved) const;
};

template <LockableVehicle Vehicle>
std::vector<Vehicle>& PlayerDataHandler::CheckSaveDataPlayers(std::vector<Vehicle>& Players,
                                                              std::vector<PlayerStats> SaveData::*saved) {
  std::vector<PlayerStats> screen;
  screen.reserve(Players.size());
  for (const Vehicle& v : Players) screen.push_back(PlayerStats{v.Name, v.Locked});
  const std::vector<PlayerStats>* list = MergeIntoSaveData(screen, saved);
  if (!list) return Players;
  // Matching is by position: a vehicle whose entry sits at another index keeps its configured lock.
  const size_t both = std::min(list->size(), Players.size());
  for (size_t i = 0; i < both; ++i)
    if (Players[i].Name == (*list)[i].Name) Players[i].Locked = (*list)[i].Lock;
  return Players;
}
