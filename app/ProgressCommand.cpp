/*
 * Loads the saved progress the way the game does, resets it if asked, and prints the save record
 * with the preferences. Loading is more than reading: a missing, modified or unreadable save gives
 * way to the defaults, so the command can write even without --reset. It therefore ends by reading
 * the file back and comparing it with the record in memory. A difference gives exit code 1, a
 * failed boot 2.
 */
#include "app/Session.h"
#include "app/Subcommands.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/OwnPreferenceKeys.h"
#include "progress/PreferenceKeys.h"
#include "progress/SceneInitialization.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace sirens::app {

namespace {
using LoadResult = Tarro_SaveLoad::LoadResult;

const char* Describe(LoadResult result) {
  switch (result) {
    case LoadResult::NewGame: return "none yet (no save file: new game created)";
    case LoadResult::Matched: return "matched";
    case LoadResult::Modified: return "did not match (progress reset to defaults)";
    case LoadResult::Unreadable: return "not checked (save file unreadable: kept aside, progress reset to defaults)";
  }
  return "";
}

// The main menu's reset: a new save file with the defaults; preferences stay as they are.
LoadResult ResetSaveData() {
  // The order matters: with the file deleted and a fresh record in place, the load finds no save
  // and creates a new game. Keeping the old record would risk carrying its values into the new
  // file.
  SaveData::Instance.reset();
  Tarro_SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_unique<SaveData>();
  return Tarro_SaveLoad::LoadProgress();
}

void PrintKeys(std::span<const PreferenceKey> keys) {
  for (const PreferenceKey& key : keys) {
    std::string value;
    // A stored value is shown unmarked even when it equals the default; "(default)" tells that
    // nothing is stored.
    if (key.Has())
      value = std::to_string(key.Get());
    else if (key.defaultValue)
      value = std::to_string(*key.defaultValue) + " (default)";
    else
      value = "not set";
    std::printf("  %-22.*s %s\n", static_cast<int>(key.name.size()), key.name.data(), value.c_str());
  }
}

void PrintPreferences() {
  std::printf("Preferences (%s):\n", engine::PlayerPrefs::FilePath().c_str());
  PrintKeys(PreferenceKeys::All());
  std::printf("Settings of our own:\n");
  PrintKeys(OwnPreferenceKeys::All());
}

int RunProgress(const Options& options, bool reset) {
  if (!BootForTool(options)) return 2;
  // An empty result means the progress was loaded earlier, so this call has no hash verdict to
  // show.
  const std::optional<LoadResult> loaded = SceneInitialization::InitializeGame();
  const std::string path = Tarro_SaveLoad::GetSavePath();
  std::printf("Save file: %s\n", path.c_str());
  std::printf("Hash: %s\n", loaded ? Describe(*loaded) : "already loaded");
  // True when this run should have left a new file: after a reset, or after a load that ended in
  // anything but a match. Otherwise the read-back below is skipped.
  const bool wrote = reset || (loaded && *loaded != LoadResult::Matched);
  if (reset) {
    ResetSaveData();
    std::printf("Reset: new save file with the defaults (preferences untouched)\n");
  }
  std::printf("Save record:\n%s\n", SaveData::Instance->ToJson().c_str());
  PrintPreferences();

  if (wrote && engine::Files::ReadAllText(path) != SaveData::Instance->ToJson()) {
    std::fprintf(stderr, "sirens: the save file %s could not be written\n", path.c_str());
    return 1;
  }
  return 0;
}
}  // namespace

void AddProgressCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  CLI::App* command = cli.add_subcommand(
      "progress", "Load the saved progress as the game does; show it, whether its hash matched, and every preference");
  command->add_option("--data-dir", options.dataDir, "Folder of the save file and preferences");
  // Shared with the callback, because the parser sets the flag after this function has returned.
  auto reset = std::make_shared<bool>(false);
  command->add_flag("--reset", *reset, "Start a new save file with the defaults, as the main menu's reset does (preferences stay)");
  command->callback([&options, &action, reset] {
    action = [&options, reset] { return RunProgress(options, *reset); };
  });
}

}  // namespace sirens::app
