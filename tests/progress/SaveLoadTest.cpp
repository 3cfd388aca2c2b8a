// The save file: first run, reloads, hand edits, unreadable files, the hash and atomic writes.
#include "common/GameManager.h"
#include "progress/SaveData.h"
#include "progress/SceneInitialization.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/progress/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstdio>
#include <functional>
#include <regex>

namespace {

using namespace progress_test;
using LoadResult = Tarro_SaveLoad::LoadResult;
namespace fs = std::filesystem;

// Follows the save file through simulated runs of the game. Saving writes the record together with
// a hash of some of its fields; the next load recomputes that hash and reports a new game, a
// match, a modification or an unreadable file. NextRun restarts the engine because a run loads the
// file only once, and SaveSample provides a known record to edit. The tests then compare the load
// result, the log, the record in memory and the file's bytes.
constexpr const char* kModified = "Save file modification detected, Resetting your progress !";

class SaveLoadTest : public sirens::testing::EngineFixture {
 protected:
  fs::path SavePath() const { return dataDir / "SavedGame.json"; }

  // A restarted process whose first screen loads the progress.
  std::optional<LoadResult> NextRun() {
    // The restart drops the loaded state, without which InitializeGame would return no result. The
    // log is cleared so that later checks see only this run's messages.
    Restart();
    log.Clear();
    return SceneInitialization::InitializeGame();
  }

  // A record with something in every covered field, saved.
  void SaveSample() {
    // Creates or loads the record first, since the next line dereferences it.
    SceneInitialization::InitializeGame();
    SaveData& s = *SaveData::Instance;
    s.RateUs = 1;
    s.Level = 4;
    s.Coins = 250;
    // One open and one locked vehicle, so a changed lock can be told from the default in either
    // direction.
    s.Players = {{"Firetruck", false}, {"Ladder", true}};
    Tarro_SaveLoad::SaveProgress();
  }

  void ExpectDefaults() const {
    // Stops this helper before the null record is dereferenced; the calling test still continues.
    ASSERT_TRUE(SaveData::Instance);
    const SaveData& s = *SaveData::Instance;
    EXPECT_EQ(s.RateUs, 0);
    EXPECT_EQ(s.Level, 0);
    EXPECT_EQ(s.Level2, 0);
    EXPECT_EQ(s.Level3, 0);
    EXPECT_EQ(s.Level4, 1);
    EXPECT_EQ(s.Level5, 21);
    EXPECT_EQ(s.Level6, 41);
    EXPECT_EQ(s.Coins, 0);
    EXPECT_TRUE(s.Players.empty());
    EXPECT_TRUE(s.Players2.empty());
  }
};

// SHA-256 as lowercase hex, through OpenSSL's one-shot call rather than the game's digest code.
std::string Sha256Hex(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  std::string hex;
  // Room for two hex digits and the terminator.
  char byte[3];
  for (unsigned char b : digest) {
    // The padding keeps leading zeros, so byte 10 gives 0a and the result is always 64 characters.
    std::snprintf(byte, sizeof byte, "%02x", b);
    hex += byte;
  }
  return hex;
}

TEST_F(SaveLoadTest, FirstRunWritesTheDefaultsWithAHashAndLoadsOncePerRun) {
  EXPECT_EQ(SceneInitialization::InitializeGame(), LoadResult::NewGame);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "New Game Creation Successful --> " + SavePath().string()));
  ExpectDefaults();

  const Json file = ReadJson(SavePath());
  std::vector<std::string> members;
  for (const auto& [key, value] : file.items()) members.push_back(key);
  // The order matters as well as the names: the hash is taken over the text, so moving a member
  // would change it. The ordered JSON type keeps the file's order for this comparison.
  EXPECT_EQ(members, (std::vector<std::string>{"RateUs", "Level", "Level2", "Level3", "Level4", "Level5", "Level6",
                                               "Coins", "Players", "Players2", "hashOfSaveData"}));
  EXPECT_EQ(file["Level4"], 1);
  EXPECT_EQ(file["Level5"], 21);
  EXPECT_EQ(file["Level6"], 41);
  EXPECT_TRUE(file["Players"].is_array() && file["Players"].empty());
  EXPECT_TRUE(std::regex_match(file["hashOfSaveData"].get<std::string>(), std::regex("[0-9a-f]{64}")));

  // Later screens of the same run do not read the file again.
  fs::remove(SavePath());
  // No result means no load took place. The file was just deleted, so its continued absence also
  // shows that nothing was written.
  EXPECT_EQ(SceneInitialization::InitializeGame(), std::nullopt);
  EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SaveLoadTest, StoredHashIsSha256OfTheCanonicalCopysText) {
  SaveSample();
  SaveData::Instance->Level2 = 7;  // outside the hash: the canonical copy carries Level everywhere
  SaveData::Instance->Players2 = {{"Spare", false}};
  Tarro_SaveLoad::SaveProgress();

  const std::string text = ReadText(SavePath());
  Json file = Json::parse(text);
  // Parsing and printing again must give the same bytes, which the canonical text below relies on.
  EXPECT_EQ(text, file.dump(4)) << "the file is the pretty-printed record";
  EXPECT_EQ(file["Players"][0]["Lock"], false);

  // Rebuilds the hashed text from the file alone. With Level at 4, Level2 goes from 7 to 4 and
  // Level5 from 21 to 4, and Players2 becomes a copy of Players. The hash member is blanked
  // because a hash cannot cover itself.
  Json canonical = file;
  for (const char* level : {"Level2", "Level3", "Level4", "Level5", "Level6"}) canonical[level] = file["Level"];
  canonical["Players2"] = file["Players"];
  canonical["hashOfSaveData"] = "";
  EXPECT_EQ(file["hashOfSaveData"], Sha256Hex(canonical.dump(4)));
  EXPECT_EQ(Tarro_SaveLoad::HashGenerator(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(SaveLoadTest, AnUntouchedFileIsLoadedWithoutWritingAnything) {
  SaveSample();
  const std::string before = ReadText(SavePath());
  const ino_t inode = Inode(SavePath());

  EXPECT_EQ(NextRun(), LoadResult::Matched);
  EXPECT_EQ(ReadText(SavePath()), before);
  // Equal text alone would not reveal a rewrite with the same content; the inode does.
  EXPECT_EQ(Inode(SavePath()), inode);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(SaveData::Instance->Coins, 250);
  EXPECT_EQ(SaveData::Instance->Players, (std::vector<PlayerStats>{{"Firetruck", false}, {"Ladder", true}}));
}

TEST_F(SaveLoadTest, HandEditsResetOnlyWhenTheyTouchHashedFields) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    bool resets;
    std::function<bool(const SaveData&)> kept;  // for accepted edits: the edited value is in the record
  };
  // Each edit changes a value the sample really holds, such as RateUs from 1 to 0 or the second
  // lock from true to false, since writing back an equal value would still match. The accepted
  // edits touch only members that the canonical copy overwrites.
  const std::vector<Case> cases = {
      {"Coins", [](Json& j) { j["Coins"] = 99999; }, true, nullptr},
      {"RateUs", [](Json& j) { j["RateUs"] = 0; }, true, nullptr},
      {"Level", [](Json& j) { j["Level"] = 20; }, true, nullptr},
      {"a Lock", [](Json& j) { j["Players"][1]["Lock"] = false; }, true, nullptr},
      {"Level2", [](Json& j) { j["Level2"] = 19; }, false, [](const SaveData& s) { return s.Level2 == 19; }},
      {"Level3", [](Json& j) { j["Level3"] = 5; }, false, [](const SaveData& s) { return s.Level3 == 5; }},
      {"Level6", [](Json& j) { j["Level6"] = 0; }, false, [](const SaveData& s) { return s.Level6 == 0; }},
      {"Players2", [](Json& j) { j["Players2"] = Json::parse(R"([{"Name": "Bus", "Lock": false}])"); }, false,
       [](const SaveData& s) { return s.Players2 == std::vector<PlayerStats>{{"Bus", false}}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // Removes the previous case's file after the restart, so SaveSample starts from a new game and
    // not from edited data.
    fs::remove(SavePath());
    SaveSample();
    Json file = ReadJson(SavePath());
    c.edit(file);
    // The old hash stays in the text, as it would after an edit by hand.
    const std::string edited = file.dump(4);
    WriteText(SavePath(), edited);

    EXPECT_EQ(NextRun(), c.resets ? LoadResult::Modified : LoadResult::Matched);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, kModified), c.resets);
    if (c.resets) {
      ExpectDefaults();
      // The reset also replaces the file, so memory and disk agree again.
      EXPECT_EQ(ReadText(SavePath()), SaveData::Instance->ToJson());
      EXPECT_EQ(NextRun(), LoadResult::Matched) << "the replaced file passes its own check";
    } else {
      EXPECT_TRUE(c.kept(*SaveData::Instance));
      EXPECT_EQ(SaveData::Instance->Coins, 250);
      // An accepted edit is loaded without being written back, so the hash is not refreshed
      // either.
      EXPECT_EQ(ReadText(SavePath()), edited);
    }
  }
}

TEST_F(SaveLoadTest, RaisingAnUncoveredCounterKeepsTheStoredHash) {
  SaveSample();
  const std::string hash = SaveData::Instance->hashOfSaveData;
  // Level2 is replaced by Level in the hashed copy, so going from 0 to 1 leaves that text, and so
  // the hash, unchanged.
  SaveData::Instance->Level2 += 1;
  Tarro_SaveLoad::SaveProgress();
  EXPECT_EQ(SaveData::Instance->hashOfSaveData, hash);
  EXPECT_EQ(ReadJson(SavePath())["hashOfSaveData"], hash);

  EXPECT_EQ(NextRun(), LoadResult::Matched);
  EXPECT_EQ(SaveData::Instance->Level2, 1);
}

TEST_F(SaveLoadTest, AnUnreadableFileIsKeptAsideAndTheProgressReset) {
  // Covers text that is empty or cut short, a wrong top-level type, members of the wrong type,
  // numbers that are fractional or too large, and a name that is not valid UTF-8. For example,
  // 99999999999 is above 2147483647, the largest 32-bit integer, and 1e4649 is beyond a double.
  const char* texts[] = {
      "",
      "{\"Coins\": 3,",
      "[1, 2]",
      "{\"Coins\": \"lots\"}",
      "{\"Level\": 2.5}",
      "{\"RateUs\": 99999999999}",
      "{\"Coins\": 1e4649}",
      "{\"Players\": {\"Name\": \"Firetruck\"}}",
      "{\"Players\": [{\"Name\": 7, \"Lock\": true}]}",
      "{\"Players\": [{\"Name\": \"Firetruck\", \"Lock\": \"no\"}]}",
      "{\"Players\": [\"Firetruck\"]}",
      "{\"hashOfSaveData\": null}",
      "{\"Players\": [{\"Name\": \"\xff\xfe\", \"Lock\": true}]}",
  };
  // The suffix follows the full file name, giving SavedGame.json.corrupt.
  const fs::path aside = SavePath().string() + ".corrupt";
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    WriteText(SavePath(), text);
    EXPECT_EQ(NextRun(), LoadResult::Unreadable);
    EXPECT_FALSE(log.Contains(kModified)) << "that warning is for a hash that does not match";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "kept as " + aside.string()));
    // The bytes are kept exactly, so what the player had can still be recovered.
    EXPECT_EQ(ReadText(aside), text);
    ExpectDefaults();
    EXPECT_EQ(NextRun(), LoadResult::Matched) << "a sound file with the defaults replaced it";
    // Removed so that the next text has to produce its own copy.
    fs::remove(aside);
  }

  // A folder where the file should be is no file at all, not a new game.
  fs::remove(SavePath());
  // The inner folder makes it non-empty, so finding it under the kept name shows that the whole
  // tree was moved and nothing deleted.
  fs::create_directories(SavePath() / "inside");
  EXPECT_EQ(NextRun(), LoadResult::Unreadable);
  EXPECT_FALSE(log.Contains("New Game Creation Successful"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "it is a folder, not a file"));
  EXPECT_TRUE(fs::is_directory(aside / "inside"));
  ExpectDefaults();
  EXPECT_EQ(NextRun(), LoadResult::Matched);
}

TEST_F(SaveLoadTest, SavesReplaceTheFileWholeAndAFailedWriteIsLoggedNotFatal) {
  SaveSample();
  const ino_t inode = Inode(SavePath());
  // Changes a hashed field, so this save has new content as well as a new file.
  SaveData::Instance->Coins += 1;
  Tarro_SaveLoad::SaveProgress();
  EXPECT_NE(Inode(SavePath()), inode) << "written beside and renamed over, never rewritten in place";
  for (const auto& entry : fs::directory_iterator(dataDir))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

  // A folder put where the file is during the run: the save fails, the game carries on with its record.
  fs::remove(SavePath());
  // A file cannot be renamed over a folder, so the final step of the save has to fail.
  fs::create_directories(SavePath() / "inside");
  log.Clear();
  Tarro_SaveLoad::SaveProgress();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Save file could not be written"));
  // 250 from the sample plus the 1 added above: the failed save did not touch the record.
  EXPECT_EQ(SaveData::Instance->Coins, 251);
  EXPECT_TRUE(fs::is_directory(SavePath() / "inside"));
}

TEST_F(SaveLoadTest, WithoutALoadedRecordNothingIsSaved) {
  SaveSample();
  const std::string before = ReadText(SavePath());
  // Drops the record while a good file exists, so a save that wrote defaults in its place would
  // show as changed text.
  SaveData::Instance.reset();
  Tarro_SaveLoad::SaveProgress();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no progress record is loaded"));
  EXPECT_EQ(ReadText(SavePath()), before);
}

}  // namespace
