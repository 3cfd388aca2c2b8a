/*
 * Keeps the live progress record and its JSON file in step, with a digest linking the two. Saving
 * hashes the JSON text of a canonical copy, stores the digest in the live record and writes that
 * record; loading fills the record from the file, builds the copy again and compares digests. Both
 * directions share SaveData::Instance: a save needs a record to be there, while a load makes one
 * when the slot is empty. A load that finds a mismatch or no readable record ends with defaults in
 * the slot and an attempt to write them.
 */
#include "progress/Tarro_SaveLoad.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

#include <openssl/evp.h>

#include <filesystem>

namespace {
constexpr std::string_view kModifiedWarning = "Save file modification detected, Resetting your progress !";

// Puts a fresh record into the slot and writes it.
void ResetToDefaults() {
  // The assignment destroys the previous record, so references and pointers into it do not survive
  // a reset.
  SaveData::Instance = std::make_unique<SaveData>();
  Tarro_SaveLoad::SaveProgress();
}
}  // namespace

std::string Tarro_SaveLoad::GetSavePath() {
  return (engine::Application::persistentDataPath() / "SavedGame.json").string();
}

SaveData Tarro_SaveLoad::SaveObjectCreator() {
  if (!SaveData::Instance) return SaveData(0, 0, 0, {});
  const SaveData& live = *SaveData::Instance;
  return SaveData(live.RateUs, live.Level, live.Coins, live.Players);
}

std::string Tarro_SaveLoad::SaveObjectJSON() { return SaveObjectCreator().ToJson(); }

std::string Tarro_SaveLoad::HashGenerator(std::string_view saveContent) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(saveContent.data(), saveContent.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    engine::Debug::LogError("SHA-256 digest failed");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  // Two digits per byte, high half first: byte 0xA7 gives kHex[10] and kHex[7], so "a7", and the
  // 32 bytes of SHA-256 give 64 digits.
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0f];
  }
  return hex;
}

void Tarro_SaveLoad::SaveProgress() {
  // Writing defaults in place of a record never loaded would lose the player's file.
  if (!SaveData::Instance) {
    engine::Debug::LogError("SaveProgress: no progress record is loaded; nothing saved");
    return;
  }
  // The copy's hash member is empty, so the digest never feeds into its own input. It must be set
  // before the ToJson call below; otherwise, after a change to Coins, the file would carry the old
  // digest and the next load would report Modified.
  SaveData::Instance->hashOfSaveData = HashGenerator(SaveObjectJSON());
  std::string error;
  if (!engine::Files::WriteAllText(GetSavePath(), SaveData::Instance->ToJson(), &error))
    engine::Debug::LogError("Save file could not be written: " + error);
}

Tarro_SaveLoad::LoadResult Tarro_SaveLoad::LoadProgress() {
  if (!SaveData::Instance) SaveData::Instance = std::make_unique<SaveData>();
  const std::string path = GetSavePath();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // The error_code overload reports failure without throwing. Just a definite not_found starts a
  // new game; a status that failed for another reason goes on to the read below, so an existing
  // file is not taken for a missing one.
  if (status.type() == std::filesystem::file_type::not_found) {
    engine::Debug::Log("New Game Creation Successful --> " + path);
    SaveProgress();
    return LoadResult::NewGame;
  }

  // Something is there: a record to check, or something that is not one (a folder, a damaged file).
  std::string error = std::filesystem::is_regular_file(status) ? "it cannot be read"
                      : std::filesystem::is_directory(status)  ? "it is a folder, not a file"
                                                               : "it is not a regular file";
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  // If the read gave no text, the parse is skipped and error keeps the reason chosen above; a
  // failed parse replaces it with its own.
  if (text && SaveData::Instance->FromJsonOverwrite(*text, error)) {
    if (HashGenerator(SaveObjectJSON()) == SaveData::Instance->hashOfSaveData) return LoadResult::Matched;
    DeleteProgress();
    ResetToDefaults();
    engine::Debug::LogWarning(kModifiedWarning);
    return LoadResult::Modified;
  }

  // Not a record at all: keep what is there beside the new file instead of deleting it.
  if (auto aside = engine::Files::MoveAside(path, ".corrupt"))
    engine::Debug::LogWarning("Save file " + path + " is unreadable (" + error + "); kept as " + aside->string() +
                              ", progress reset to defaults");
  else
    engine::Debug::LogError("Save file " + path + " is unreadable (" + error +
                            ") and could not be moved aside; progress reset to defaults");
  // A failed parse leaves the record as it was before the load, which may be one from earlier in
  // the run, so the slot is renewed together with the file.
  ResetToDefaults();
  return LoadResult::Unreadable;
}

void Tarro_SaveLoad::DeleteProgress() {
  const std::string path = GetSavePath();
  if (engine::Files::Exists(path) && !engine::Files::Delete(path))
    engine::Debug::LogError("Save file could not be deleted: " + path);
}
