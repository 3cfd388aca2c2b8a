// The folders a run of the binary stands on: which data folder wins, how it is named in the log, and
// data or content folders that cannot be used.
#include "tests/support/EngineFixture.h"
#include "tests/support/SirensRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using sirens::testing::SirensRun;
using sirens::testing::TempDir;

// Counts newline characters, so a message counts as one line only if it ends in a newline.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Each folder starts without a prefs.json. The first run gets both folders and must leave the
// environment's one without the file, so the file found there at the end can only come from the
// second run.
TEST(Folders, TheDataDirFlagWinsOverTheEnvironment) {
  TempDir flag, env;
  const std::vector<std::string> run = {"--headless", "--frames", "2", "--scene", "Demo"};  // the demo counts its runs in prefs.json
  std::vector<std::string> withFlag = run;
  // The flag goes into a copy, which leaves run without it for the second start.
  withFlag.insert(withFlag.end(), {"--data-dir", flag.path().string()});

  SirensRun both = SirensRun::Start(withFlag, {"SIRENS_DATA_DIR=" + env.path().string()});
  ASSERT_EQ(both.exitCode, 0) << both.output;
  EXPECT_TRUE(fs::exists(flag.path() / "prefs.json"));
  EXPECT_FALSE(fs::exists(env.path() / "prefs.json"));

  SirensRun envOnly = SirensRun::Start(run, {"SIRENS_DATA_DIR=" + env.path().string()});
  ASSERT_EQ(envOnly.exitCode, 0) << envOnly.output;
  EXPECT_TRUE(fs::exists(env.path() / "prefs.json")) << "without the flag the environment chooses";
}

TEST(Folders, ARelativeDataDirIsLoggedAsAnAbsolutePath) {
  TempDir cwd;
  SirensRun run = SirensRun::Start({"progress", "--data-dir", "saves/./mine"}, {}, cwd.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // canonical needs a path that exists, so it resolves only the working folder and the rest is
  // appended. The expected name has no "." part: saves/./mine becomes saves/mine under the
  // resolved folder.
  const std::string save = (fs::canonical(cwd.path()) / "saves" / "mine" / "SavedGame.json").string();
  EXPECT_NE(run.output.find("New Game Creation Successful --> " + save + "\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Save file: " + save + "\n"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(save));
}

TEST(Folders, UnusableDataOrContentFoldersStopAtStartWithOneMessage) {
  TempDir scratch;
  const fs::path file = scratch.path() / "a-file";
  // A regular file standing where a parent folder is needed, so a-file/sub cannot be created.
  std::ofstream(file) << "not a folder";
  const fs::path empty = scratch.path() / "empty";
  fs::create_directory(empty);
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Only the path is made here, not the folder, so a prefs.json found there at the end could only
  // have come from one of the runs.
  const std::string data = (scratch.path() / "data").string();
  // The first three cases fail on the data folder. The last two give a usable data folder, so that
  // the content folder is what stops them: once an empty one, once one that holds other things.
  const Case cases[] = {
      {{"--headless", "--frames", "1", "--data-dir", "/proc/x"}, "the data folder cannot be used (cannot create /proc/x"},
      {{"--headless", "--frames", "1", "--data-dir", (file / "sub").string()}, "the data folder cannot be used"},
      {{"progress", "--data-dir", "/proc/x"}, "the data folder cannot be used"},
      {{"--headless", "--frames", "1", "--data-dir", data, "--content-dir", empty.string()},
       "is not the game's content folder"},
      {{"--headless", "--frames", "1", "--data-dir", data, "--content-dir", scratch.path().string()},
       "is not the game's content folder"},
  };
  for (const Case& c : cases) {
    SirensRun run = SirensRun::Start(c.args);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(c.message), std::string::npos);
    EXPECT_EQ(Lines(run.output), 1) << "one message, nothing after it";
  }
  EXPECT_FALSE(fs::exists(fs::path(data) / "prefs.json")) << "nothing ran";
}

}  // namespace
