#pragma once
// Writes, reads and deletes the save file "SavedGame.json" in the persistent data folder. The file
// holds SaveData::Instance as JSON with a SHA-256 hash of its canonical copy, so a hand edit of the
// covered fields is detected on load and the progress is reset.
#include "progress/SaveData.h"

#include <string>
#include <string_view>

/// Static operations on the save file; no state of its own.
class Tarro_SaveLoad {
 public:
  /// What LoadProgress found.
  enum class LoadResult {
    NewGame,     ///< no file: a new one was written with the record as it was
    Matched,     ///< the file's hash matched; nothing was written
    Modified,    ///< the hash did not match: progress reset to defaults and the file rewritten
    Unreadable,  ///< not a readable record (or not a file at all): kept aside as ".corrupt", progress reset
  };

  Tarro_SaveLoad() = delete;

  /// The persistent data folder joined with "SavedGame.json".
  static std::string GetSavePath();
  /// The canonical copy of SaveData::Instance: its RateUs, Level (in every level counter), Coins and
  /// Players (in both lists), with an empty hash. This is what the hash covers.
  static SaveData SaveObjectCreator();
  /// The JSON text of SaveObjectCreator().
  static std::string SaveObjectJSON();
  /// SHA-256 of the text's bytes as 64 lowercase hexadecimal digits.
  static std::string HashGenerator(std::string_view saveContent);
  /// Sets the live record's hash and writes the record to the save file (atomically).
  static void SaveProgress();
  /// Reads and checks the save file into SaveData::Instance (made fresh when empty), or creates it.
  static LoadResult LoadProgress();
  /// Deletes the save file if it exists.
  static void DeleteProgress();
};
