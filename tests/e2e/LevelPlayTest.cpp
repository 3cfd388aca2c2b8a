// Level play from the command line: a level started directly and won by the autopilot with its
// progress kept, its recorded input replayed to the same end, the autoplay, the level table
// listing, and the refusals of bad choices, bad scripts and bad tables.
#include "tests/support/SirensRun.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using sirens::testing::SirensRun;
using sirens::testing::TempDir;

// A file that cannot be opened reads as an empty string, so a search in it finds nothing and the
// calling check fails with its own message.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is written out
// before a later process reads it. An existing file is replaced.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// The session's closing line about its level ("Level 1: won after ... vehicle at (...)").
std::string Summary(const std::string& output) {
  // Takes the first such line up to its end. Without one, the whole output is returned, so a
  // failed comparison shows what the run printed.
  std::smatch m;
  return std::regex_search(output, m, std::regex("Level \\d+: [^\\n]*")) ? m.str() : "no summary in:\n" + output;
}

// A copy of the shipped content whose table file has the first match of pattern after the text
// after replaced by to.
fs::path ContentWith(const TempDir& dir, const std::string& file, const std::string& after, const std::string& pattern,
                     const std::string& to) {
  // The change is made in a copy under the test's own folder, which keeps the shipped tables as
  // they are for other tests.
  const fs::path content = dir.path() / "content";
  fs::copy(SIRENS_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
  const std::string text = Read(content / file);
  const size_t from = text.find(after);
  std::smatch m;
  // The search begins at the text after, so an earlier match of the pattern, in another level say,
  // stays untouched. If that text is missing, rest is empty and the expectation below fails.
  const std::string rest = from == std::string::npos ? std::string() : text.substr(from);
  // ASSERT cannot be used in a function that returns a value, so a missing match is recorded as a
  // failure and the function still goes on.
  EXPECT_TRUE(std::regex_search(rest, m, std::regex(pattern))) << pattern;
  // Puts the file together from the text before the search start, the part of rest before the
  // match, the replacement and the part after it. The replacement goes in literally, so it needs
  // no regex escapes.
  Write(content / file, text.substr(0, from) + m.prefix().str() + to + m.suffix().str());
  return content;
}

// The first run plays with the autopilot and records its input. The second leaves out --autopilot
// and is given the recording instead, with the same scene, level and length. It gets a data folder
// of its own, so that it does not start from the progress the first run saved.
TEST(LevelPlay, TheAutopilotWinsALevelWhoseProgressIsKeptAndItsRecordedInputReplaysTheSameRun) {
  TempDir first, second;
  const fs::path script = first.path() / "run.txt";
  const SirensRun won = SirensRun::Start({"--headless", "--scene", "GamePlay_Fire", "--level", "1", "--autopilot",
                                          "--seconds", "30", "--data-dir", first.path().string(), "--record",
                                          script.string()});
  ASSERT_EQ(won.exitCode, 0) << won.output;
  const std::string summary = Summary(won.output);
  // rfind with position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(summary.rfind("Level 1: won after ", 0), 0u) << summary;
  EXPECT_NE(Read(first.path() / "SavedGame.json").find("\"Level\": 1,"), std::string::npos);
  EXPECT_NE(Read(first.path() / "prefs.json").find("\"gamecoins\": 200"), std::string::npos);
  // Shows that the recording holds key presses, which are what the replay has to drive with.
  EXPECT_NE(Read(script).find(" key down UpArrow"), std::string::npos);

  const SirensRun replay = SirensRun::Start({"--headless", "--scene", "GamePlay_Fire", "--level", "1", "--input",
                                             script.string(), "--seconds", "30", "--data-dir", second.path().string()});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  // The whole closing line is compared, including the time and the vehicle's position, so a replay
  // that wins in another way fails too.
  EXPECT_EQ(Summary(replay.output), summary);
}

// The line the autoplay prints for level of mode ("ambulance    42  won   34.9  -  440"), or "".
std::string LevelLine(const std::string& output, const std::string& mode, int level) {
  // The two spaces required after the number keep level 4 from matching the line of level 42. The
  // second group leaves out the newline that the first may have taken in.
  const std::regex line("(^|\n)(" + mode + " +" + std::to_string(level) + "  [^\n]*)");
  std::smatch found;
  return std::regex_search(output, found, line) ? found[2].str() : "";
}

// A race played after other levels in the same process plays exactly as it does alone: nothing the
// earlier levels left (the generator's state, the physics world, class-wide slots) reaches it.
TEST(LevelPlay, ALevelPlaysTheSameWhateverThisProcessPlayedBeforeIt) {
  const SirensRun alone = SirensRun::Start({"autoplay", "--mode", "ambulance", "--levels", "42", "--vehicle", "1"});
  const SirensRun after = SirensRun::Start({"autoplay", "--mode", "both", "--levels", "41-42", "--vehicle", "1"});
  const std::string record = LevelLine(alone.output, "ambulance", 42);
  // This has to hold before the comparison: if neither output had the line, two empty strings
  // would compare as equal.
  ASSERT_NE(record.find("won"), std::string::npos) << alone.output;
  EXPECT_EQ(LevelLine(after.output, "ambulance", 42), record) << after.output;
}

// The first run wins its four levels and exits with 0. The second plays one level whose clock has
// been cut down, and a lost level must turn the exit code into 1.
TEST(LevelPlay, AutoplayReportsEveryLevelKeepsItsProgressInTheDataFolderGivenAndFailsWhenOneIsNotWon) {
  TempDir kept;
  const SirensRun run = SirensRun::Start(
      {"autoplay", "--mode", "both", "--levels", "41-42", "--vehicle", "1", "--data-dir", kept.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"fire         41  won", "fire         42  won", "ambulance    41  won", "ambulance    42  won"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  EXPECT_NE(Read(kept.path() / "prefs.json").find("\"gamecoins\": "), std::string::npos);
  EXPECT_TRUE(fs::exists(kept.path() / "SavedGame.json"));

  TempDir dir;
  // The comma in "level": 4, keeps the search from stopping at level 40. From there the first
  // clock object, up to its closing brace, is replaced by one of 4 seconds.
  const fs::path content =
      ContentWith(dir, "data/levels/ambulance.json", R"("level": 4,)", R"("clock": \{[^}]*\})", R"("clock": {"seconds": 4})");
  const SirensRun late = SirensRun::Start({"autoplay", "--mode", "ambulance", "--levels", "4", "--content-dir",
                                           content.string()});
  EXPECT_EQ(late.exitCode, 1) << late.output;
  EXPECT_NE(late.output.find("ambulance     4  lost"), std::string::npos) << late.output;
}

// The row of level 60 shows that the list goes on past its first rows, and the row of level 1 pins
// the spacing of the columns. The other mode's heading must be absent, as only fire was asked for.
TEST(LevelPlay, TheLevelsCommandListsEveryLevelOfAMode) {
  const SirensRun run = SirensRun::Start({"levels", "--mode", "fire"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Fire-truck levels"), std::string::npos);
  EXPECT_EQ(run.output.find("Ambulance levels"), std::string::npos);
  EXPECT_NE(run.output.find("   60  racemode"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("    1  stuntmode             2      -  200 coins"), std::string::npos) << run.output;
}

TEST(LevelPlay, ChoicesOutsideTheTablesAndBadScriptsAreRefusedWithAMessage) {
  TempDir dir;
  const fs::path script = dir.path() / "bad.txt";
  Write(script, "0.5 key down W\n1.0 key down Sideways\n");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--headless", "--scene", "GamePlay_Fire", "--level", "61"}, "level 61 does not exist"},
      {{"--headless", "--scene", "GamePlay_Ambulance", "--vehicle", "9"}, "vehicle 9 does not exist"},
      {{"--headless", "--scene", "Demo", "--level", "2"}, "use them with --scene GamePlay_Fire"},
      {{"--headless", "--scene", "GamePlay_Fire", "--free-mode", "--level", "2"}, "excludes"},
      {{"--headless", "--input", script.string()}, "line 2: 'Sideways' is no key"},
      {{"--headless", "--input", (dir.path() / "none.txt").string()}, "cannot be read"},
      {{"autoplay", "--levels", "5-2"}, "--levels must be A-B"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // One frame is enough, since each case is to be refused, and a choice that was wrongly
    // accepted would not keep the test running for long.
    args.insert(args.end(), {"--data-dir", dir.path().string(), "--frames", "1"});
    // Cuts the four arguments just added off the autoplay case again, leaving autoplay, --levels
    // and 5-2.
    if (args.front() == "autoplay") args.resize(3);
    const SirensRun run = SirensRun::Start(args);
    EXPECT_NE(run.exitCode, 0) << c.message;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.message << "\n" << run.output;
  }
}

// Moves the x of a finish in level 1 from -156.5 to -956.5, outside the allowed -167 to 167. The
// message must lead a table's editor to the file, the level, the field and the value.
TEST(LevelPlay, ABadLevelTableIsRefusedAtStartNamingItsFileLevelAndField) {
  TempDir dir;
  // The brackets are escaped in the pattern, which is a regex, but not in the replacement, which
  // is plain text.
  const fs::path content =
      ContentWith(dir, "data/levels/fire.json", R"("level": 1,)", R"("at": \[-156.5, 128.0\])", R"("at": [-956.5, 128.0])");
  // Both ways of reading the tables are tried, starting the game and listing the levels, and both
  // must refuse with the same message and exit code 2.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--headless", "--frames", "1", "--data-dir", dir.path().string(), "--content-dir",
                                 content.string()},
        std::vector<std::string>{"levels", "--content-dir", content.string()}}) {
    const SirensRun run = SirensRun::Start(args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("data/levels/fire.json: level 1: objectives[0].finish.at must be [x, z] or [x, y, z] in "
                              "metres, x and z in [-167, 167], not [-956.5,128.0]"),
              std::string::npos)
        << run.output;
  }
}

}  // namespace
