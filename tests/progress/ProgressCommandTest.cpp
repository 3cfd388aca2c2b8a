// `sirens progress`, run as a maintainer would on a fresh data folder.
#include "tests/progress/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace {

using namespace progress_test;
using sirens::testing::TempDir;

// Runs the built program as a separate process and judges it by its exit code, its printed text
// and the files it leaves behind. RunProgress builds a shell command, reads everything it prints
// and returns both results, and Has searches that text. The main test is one chain on a single
// folder: each run starts from the save file the previous step left or edited, so its steps cannot
// be reordered.
struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr together
};

// Runs `sirens progress` on the folder with extra arguments; the folder comes from the flag alone.
RunResult RunProgress(const std::filesystem::path& dataDir, const std::string& args = "") {
  // A missing variable or a failed start is returned as exit code -1 with a reason, which the
  // tests then print as the output.
  const char* binary = std::getenv("SIRENS_BINARY");
  if (!binary) return {-1, "SIRENS_BINARY is not set"};
  // The inherited data folder variable is removed so that it cannot stand in for the flag. Paths
  // are quoted to survive spaces, while args is left bare so the shell splits it into separate
  // flags.
  const std::string command = std::string("env -u SIRENS_DATA_DIR '") + binary + "' progress --data-dir '" +
                              dataDir.string() + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  const int status = pclose(pipe);
  // Only a normal exit carries an exit code; a process ended by a signal is reported as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

bool Has(const RunResult& r, const std::string& text) { return r.output.find(text) != std::string::npos; }

TEST(ProgressCommand, ShowsLoadsAndResetsTheSavedProgressAndLeavesPreferencesAlone) {
  TempDir data;
  const auto save = data.path() / "SavedGame.json";
  const auto prefs = data.path() / "prefs.json";
  // Only two preferences are stored, so the others must be listed with their default or as not
  // set.
  WriteText(prefs, R"({"gamecoins": 120, "Mode": 1})");

  RunResult first = RunProgress(data.path());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  for (const std::string& line : {"Save file: " + save.string(), std::string("Hash: none yet"),
                                 "New Game Creation Successful --> " + save.string(), std::string("\"Level5\": 21"),
                                 std::string("gamecoins              120"), std::string("Mode                   1"),
                                 std::string("PlayerControl          1 (default)"),
                                 std::string("gamemusic              not set"), std::string("Settings of our own:"),
                                 std::string("sirens.guidance        1 (default)")})
    EXPECT_TRUE(Has(first, line)) << line << "\n" << first.output;
  ASSERT_TRUE(std::filesystem::exists(save));

  // The inode is taken after the first run created the file, so the same number later shows that a
  // matching save is not rewritten.
  const ino_t inode = Inode(save);
  RunResult second = RunProgress(data.path());
  EXPECT_TRUE(Has(second, "Hash: matched")) << second.output;
  EXPECT_EQ(Inode(save), inode);

  Json edited = ReadJson(save);
  // Coins is covered by the hash and the stored hash is left as it was, so the next run must find
  // a mismatch and start over from 0.
  edited["Coins"] = 5000;
  WriteText(save, edited.dump(4));
  RunResult third = RunProgress(data.path());
  EXPECT_TRUE(Has(third, "Hash: did not match")) << third.output;
  EXPECT_TRUE(Has(third, "Save file modification detected, Resetting your progress !")) << third.output;
  EXPECT_EQ(ReadJson(save)["Coins"], 0);

  edited = ReadJson(save);
  // Level2 is outside the hash, so this edit still matches. The return to 0 can therefore only
  // come from the reset flag, not from the modification check.
  edited["Level2"] = 12;
  WriteText(save, edited.dump(4));
  RunResult reset = RunProgress(data.path(), "--reset");
  ASSERT_EQ(reset.exitCode, 0) << reset.output;
  EXPECT_TRUE(Has(reset, "Hash: matched")) << reset.output;
  EXPECT_TRUE(Has(reset, "Reset: new save file")) << reset.output;
  EXPECT_EQ(ReadJson(save)["Level2"], 0);
  // Compared as raw text, so even a reformatting of the preferences would fail.
  EXPECT_EQ(ReadText(prefs), R"({"gamecoins": 120, "Mode": 1})");
}

TEST(ProgressCommand, HelpNamesItsFlagsAndUnknownFlagsFail) {
  // The folder is not expected to exist, so help has to work without any saved data.
  RunResult help = RunProgress("/nonexistent", "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(Has(help, "--reset") && Has(help, "--data-dir")) << help.output;
  RunResult bogus = RunProgress("/nonexistent", "--bogus");
  EXPECT_NE(bogus.exitCode, 0);
  EXPECT_TRUE(Has(bogus, "--bogus")) << bogus.output;
}

}  // namespace
