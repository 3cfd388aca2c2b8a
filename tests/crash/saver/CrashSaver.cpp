// The crash harness's victim: loads the progress in DATA_DIR as the game does, then saves the next
// state of the harness (the save file, then the preferences) over and over, printing each state's
// number once both are written, until it is killed.
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/crash/ProgressState.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sirens_crash_saver DATA_DIR\n");
    return 2;
  }
  engine::EngineConfig config;
  config.dataDir = argv[1];
  engine::Engine::Instance().Boot(config);
  SaveData::Instance = std::make_unique<SaveData>();
  const Tarro_SaveLoad::LoadResult loaded = Tarro_SaveLoad::LoadProgress();
  if (loaded != Tarro_SaveLoad::LoadResult::Matched && loaded != Tarro_SaveLoad::LoadResult::NewGame) return 3;
  for (int n = SaveData::Instance->Coins + 1;; ++n) {
    *SaveData::Instance = sirens::crash::RecordOf(n);
    Tarro_SaveLoad::SaveProgress();
    sirens::crash::SetPreferencesOf(n);
    engine::PlayerPrefs::Save();
    const std::string line = std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 4;
  }
}
