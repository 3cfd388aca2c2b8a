/*
 * Brings a saved vehicle list in line with a screen's vehicles, matching by name, and saves the
 * progress. Comparing the two sizes picks the single kind of change a call makes, so entries are
 * either dropped or added.
 */
#include "progress/PlayerDataHandler.h"

#include "platform/engine/Debug.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"

std::vector<PlayerStats> PlayerDataHandler::giveUnique(const std::vector<PlayerStats>& Small,
                                                       const std::vector<PlayerStats>& Big) const {
  std::vector<PlayerStats> unique;
  for (const PlayerStats& entry : Big) {
    const bool known =
        std::any_of(Small.begin(), Small.end(), [&](const PlayerStats& s) { return s.Name == entry.Name; });
    if (!known) unique.push_back(PlayerStats{entry.Name, entry.Lock});
  }
  return unique;
}

const std::vector<PlayerStats>* PlayerDataHandler::MergeIntoSaveData(const std::vector<PlayerStats>& screen,
                                                                     std::vector<PlayerStats> SaveData::*saved) const {
  // The null result tells CheckSaveDataPlayers to leave the vehicles' locks alone.
  if (!SaveData::Instance) {
    engine::Debug::LogError("CheckSaveDataPlayers: no progress record is loaded; vehicles keep their locks");
    return nullptr;
  }
  std::vector<PlayerStats>& list = (*SaveData::Instance).*saved;
  if (list.empty()) {
    list = screen;
  } else if (screen.size() < list.size()) {
    // Saved A, B, C against a screen with A, C drops B; A and C keep their saved locks.
    for (const PlayerStats& gone : giveUnique(screen, list))
      std::erase_if(list, [&](const PlayerStats& p) { return p.Name == gone.Name; });
  } else if (screen.size() > list.size()) {
    // New entries go to the back with the screen's lock state.
    for (PlayerStats& added : giveUnique(list, screen)) list.push_back(std::move(added));
  }
  Tarro_SaveLoad::SaveProgress();
  // Points into the loaded record, so it is valid only while that record and its list stay
  // unchanged.
  return &list;
}
