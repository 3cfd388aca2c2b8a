// The `sirens` binary, run as a user would: flags, exit codes and a headless session.
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using sirens::testing::TempDir;

// What one run of the binary gave back. The code is -1 when the program could not be started or
// was ended by a signal, so it matches neither success nor an ordinary exit code.
struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr together
};

// Runs the sirens binary with args (already shell-quoted where needed).
RunResult RunSirens(const std::string& args) {
  const char* binary = std::getenv("SIRENS_BINARY");
  // The text goes into output, so a failing test that prints the output names the missing setting.
  if (!binary) return {-1, "SIRENS_BINARY is not set"};
  // The tests choose the data folder; none of the caller's may leak in.
  std::string command = std::string("env -u SIRENS_DATA_DIR '") + binary + "' " + args + " 2>&1";
  // popen passes the line to a shell: the quotes keep a binary path with spaces in one piece, and
  // quoting inside args is up to the caller.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string out;
  // Output is read to its end before pclose, so a program that writes more than the pipe holds is
  // not left blocked while the test waits for it.
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  // pclose returns a wait status, not the exit code itself; WEXITSTATUS takes the code out, and is
  // valid only if the program exited normally.
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A file that cannot be opened gives an empty string, so a search in the result simply finds
// nothing.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(CommandLine, BadFlagsAndValuesFailWithAMessage) {
  struct Case {
    const char* args;
    const char* message;
  };
  // Each case pairs the arguments with a piece of text the message must contain, such as the flag
  // at fault or the word for two flags that exclude each other.
  for (const Case& c : {Case{"--bogus", "--bogus"}, Case{"--frames -3", "--frames"}, Case{"--seconds soon", "--seconds"},
                        Case{"--log-level loud", "--log-level"}, Case{"--headless --scene NoSuchScene", "unknown scene"},
                        Case{"--content-dir /no/such/folder", "--content-dir"}, Case{"--fps -1", "--fps"},
                        Case{"--fps lots", "--fps"}, Case{"--headless --fps 30", "excludes"},
                        Case{"--headless --fullscreen", "excludes"}, Case{"--threads 0", "--threads"},
                        Case{"--headless --scene GamePlay_Fire --time-of-day noon", "--time-of-day"},
                        Case{"--headless --scene Demo --weather rain", "set a level's sky"}}) {
    RunResult r = RunSirens(c.args);
    EXPECT_NE(r.exitCode, 0) << c.args;
    // A run that never started also has a non-zero code; the text shows that the program itself
    // refused the arguments.
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(CommandLine, HelpAndVersionSucceed) {
  RunResult help = RunSirens("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  RunResult version = RunSirens("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("sirens "), std::string::npos);
}

TEST(CommandLine, AHeadlessDemoRunLogsItsWorkAndCountsRunsInThePreferences) {
  // Both runs share this folder, so the second finds the preferences of the first and counts on
  // from 1 to 2.
  TempDir data;
  const std::string args = "--headless --scene Demo --seconds 2 --data-dir '" + data.path().string() + "'";
  RunResult first = RunSirens(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Two seconds at 60 frames each make the 120 frames, and 1.0166667 s is frame 61, that is 61 /
  // 60.
  for (const char* line : {"Demo: awake", "Demo: run number 1", "Demo: invoke ran at 1.0166667 s", "Demo: hop 3",
                           "Demo: routine finished", "ended after 120 frames"})
    EXPECT_NE(first.output.find(line), std::string::npos) << line << "\n" << first.output;
  // Read between the two runs, while the count must still be 1.
  EXPECT_NE(ReadFile(data.path() / "prefs.json").find("\"demo_runs\": 1"), std::string::npos);

  RunResult second = RunSirens(args);
  EXPECT_NE(second.output.find("Demo: run number 2"), std::string::npos) << second.output;
}

TEST(CommandLine, TheSameSeedGivesTheSameRunWithAnyThreadCount) {
  // Separate folders keep preferences saved by the first run from changing the second.
  TempDir a, b;
  RunResult first = RunSirens("--headless --frames 90 --seed 7 --threads 1 --data-dir '" + a.path().string() + "'");
  RunResult second = RunSirens("--headless --frames 90 --seed 7 --threads 3 --data-dir '" + b.path().string() + "'");
  ASSERT_EQ(first.exitCode, 0);
  // The folder names are the one expected difference in the output. They are cut out wherever they
  // occur, searching from the start each time until none is left, which needs a path that is not
  // empty.
  auto withoutFolder = [](std::string s, const std::filesystem::path& p) {
    for (size_t at; (at = s.find(p.string())) != std::string::npos;) s.erase(at, p.string().size());
    return s;
  };
  EXPECT_EQ(withoutFolder(first.output, a.path()), withoutFolder(second.output, b.path()));
}

TEST(CommandLine, OfflineTheGameSeesNoInternet) {
  // Both settings are run, so the message must appear with the flag and stay away without it.
  for (bool offline : {false, true}) {
    TempDir data;
    RunResult r = RunSirens(std::string("--headless --scene AdsPreview --seconds 2 --data-dir '") + data.path().string() +
                            "'" + (offline ? " --offline" : ""));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const bool sawNoInternet = r.output.find("not updated: no internet connection") != std::string::npos;
    EXPECT_EQ(sawNoInternet, offline) << r.output;
  }
}

}  // namespace
