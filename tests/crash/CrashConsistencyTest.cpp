// Crash consistency of the player's files: a process that saves progress and preferences in a loop
// (saver/CrashSaver.cpp) is killed with SIGKILL at random moments, and after every kill the files
// must load as the game loads them — the save file with a matching hash — each holding the last
// state the process reported or the one after it, the preferences never ahead of the save file.
// SIRENS_CRASH_CYCLES sets the number of kills (scripts/crash-test runs the long one).
#include "tests/crash/ProgressState.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "progress/Tarro_SaveLoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using sirens::testing::EngineFixture;

// Longest wait before a kill; the saver needs a few milliseconds to start, then saves for the rest.
constexpr int kLongestLifeMicroseconds = 30000;

int Cycles() {
  const char* text = std::getenv("SIRENS_CRASH_CYCLES");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 40;
}

// Starts the saver on folder and kills it after lifeMicroseconds; the last state it reported, if any
// (-1 when it could not start).
std::optional<int> RunAndKill(const fs::path& folder, int lifeMicroseconds) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = SIRENS_CRASH_SAVER, dir = folder.string();
  char* argv[] = {program.data(), dir.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return -1;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(lifeMicroseconds));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);

  std::string reported;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  if (reported.empty()) return std::nullopt;
  reported.pop_back();  // each line ends in a newline
  return std::stoi(reported.substr(reported.rfind('\n') + 1));
}

bool HasFileWith(const fs::path& folder, std::string_view mark) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().find(mark) != std::string::npos) return true;
  return false;
}

class CrashConsistency : public EngineFixture {
 protected:
  // Loads the folder as a new run of the game would: boot (stale temporaries go, prefs.json is
  // read), then the save file. The states the two files hold.
  Tarro_SaveLoad::LoadResult LoadAsTheGame(std::optional<int>& record, std::optional<int>& preferences) {
    Restart();
    preferences = sirens::crash::StateOfPreferences();
    SaveData::Instance = std::make_unique<SaveData>();
    const Tarro_SaveLoad::LoadResult result = Tarro_SaveLoad::LoadProgress();
    record = sirens::crash::StateOfRecord(*SaveData::Instance);
    return result;
  }
};

TEST_F(CrashConsistency, EveryKillLeavesFilesThatLoadAsThePreviousOrTheNextState) {
  const int cycles = Cycles();
  int record = 0, preferences = 0;  // the states the files held after the previous kill
  int withTemporaries = 0, betweenFiles = 0, beforeReport = 0;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    engine::Random::InitState(static_cast<uint32_t>(7919 + cycle));
    const int life = engine::Random::Range(0, kLongestLifeMicroseconds);
    const std::optional<int> reported = RunAndKill(dataDir, life);
    SCOPED_TRACE("cycle " + std::to_string(cycle) + ", killed after " + std::to_string(life) + " us, reported " +
                 (reported ? std::to_string(*reported) : std::string("nothing")));
    ASSERT_NE(reported, -1) << "the saver did not start";
    ASSERT_FALSE(HasFileWith(dataDir, ".corrupt"));
    withTemporaries += HasFileWith(dataDir, ".tmp-");

    // Both files were whole for a reported state before it was reported; the saver started from
    // the save file's state and may have gone one further.
    const int next = (reported ? *reported : record) + 1;
    const int lowRecord = reported ? *reported : record;
    const int lowPreferences = reported ? *reported : preferences;
    std::optional<int> nowRecord, nowPreferences;
    const Tarro_SaveLoad::LoadResult result = LoadAsTheGame(nowRecord, nowPreferences);
    if (cycle > 0 || reported) {
      ASSERT_EQ(result, Tarro_SaveLoad::LoadResult::Matched) << "a hash that matches";
    }
    ASSERT_TRUE(nowRecord && nowPreferences) << "each file holds one whole state";
    EXPECT_TRUE(*nowRecord == lowRecord || *nowRecord == next) << "save file in state " << *nowRecord;
    EXPECT_TRUE(*nowPreferences == lowPreferences || *nowPreferences == next) << "preferences in state " << *nowPreferences;
    EXPECT_LE(*nowPreferences, *nowRecord) << "the preferences are written after the save file";
    EXPECT_FALSE(HasFileWith(dataDir, ".tmp-")) << "start-up removes the temporary files of the killed saver";
    betweenFiles += *nowRecord > *nowPreferences;
    beforeReport += reported && *nowPreferences > *reported;
    record = *nowRecord;
    preferences = *nowPreferences;
  }
  std::printf("crash consistency: %d kills, %d states saved; %d kills left temporary files, %d fell between the save "
              "file and the preferences, %d after both but before the report\n",
              cycles, record, withTemporaries, betweenFiles, beforeReport);
}

}  // namespace
