#pragma once
// The saved progress record: vehicle locks, the rate flag, won-level counters per level group and
// the reward coin counter, with the hash that detects hand edits of the save file. Its JSON text
// has the members in field order; ToJson is the one writer for both the hashed and the saved text.
#include "progress/PlayerStats.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The persisted progress record.
class SaveData {
 public:
  /// The live record of this run; empty until the scene initialisation loads it.
  static std::unique_ptr<SaveData> Instance;

  /// Rate flag, set to 1 the first time a gameplay scene starts.
  int RateUs = 0;
  /// Won-level counter of the "stuntmode" group.
  int Level = 0;
  /// Won-level counter of the "parkingmode" group.
  int Level2 = 0;
  /// Won-level counter of the "racemode" group.
  int Level3 = 0;
  /// Kept in the file; the game does not change it.
  int Level4 = 1;
  /// Kept in the file; the game does not change it.
  int Level5 = 21;
  /// Kept in the file; the game does not change it.
  int Level6 = 41;
  /// Reward coins added by the daily and timed reward screens.
  int Coins = 0;
  /// Lock state per vehicle name of the vehicle-selection screens.
  std::vector<PlayerStats> Players;
  /// Second vehicle list; kept in the file, the game does not change it.
  std::vector<PlayerStats> Players2;
  /// SHA-256 of the canonical copy's JSON text, 64 lowercase hexadecimal digits.
  std::string hashOfSaveData;

  /// A fresh record with the defaults above.
  SaveData() = default;
  /// A record whose RateUs is rateUs, Level…Level6 all levels, Coins coins, Players and Players2 both _players.
  SaveData(int rateUs, int levels, int coins, const std::vector<PlayerStats>& _players);

  /// The record as pretty-printed JSON, members in field order (4-space indent, no trailing newline).
  std::string ToJson() const;
  /// Sets every field whose member the JSON text holds; fields without a member keep their value.
  /// False, with the record untouched and the reason in error, when the text is not a JSON object
  /// or a member has the wrong type.
  bool FromJsonOverwrite(std::string_view text, std::string& error);
};
