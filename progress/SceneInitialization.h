#pragma once
// The start-up step every screen shares: the first screen of a run loads the saved progress.
#include "progress/Tarro_SaveLoad.h"

#include <optional>

/// Loads the saved progress once per run.
class SceneInitialization {
 public:
  SceneInitialization() = delete;

  /// When GameManager::Initialized is false: puts a fresh SaveData into SaveData::Instance, loads
  /// the save file into it and sets the flag. Returns what the load found, or nothing when the
  /// progress was already loaded this run.
  static std::optional<Tarro_SaveLoad::LoadResult> InitializeGame();

 private:
  class SessionReset;
};
