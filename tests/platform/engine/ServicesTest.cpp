// The engine's services: random ranges, preferences, atomic files, web addresses, text.
#include "tests/support/EngineFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using sirens::testing::EngineFixture;

namespace {

// Exercises services that need no scene: random numbers, stored preferences, file replacement that
// survives interruption, the check on web addresses and number formatting. Preferences and saves
// share dataDir; tests plant files there and call Restart, after which the preferences come from
// what the directory holds. Writers that die are real child processes ended by _exit, so no
// destructor tidies up after them. The captured log shows what was refused or skipped.
class Services : public EngineFixture {};

TEST_F(Services, RandomRangesReachTheirInclusiveEndsOnly) {
  bool intLow = false, intHigh = false;
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7) << "the integer range excludes its upper bound";
    intLow |= v == 3;
    intHigh |= v == 6;
    float f = Random::Range(-2.0f, 2.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(intLow && intHigh);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_LE(Vec3::Magnitude(Random::insideUnitSphere()), 1.0f);

  // value() has both ends in its range: 0 and 1 come from the extreme raw outputs.
  bool zero = false, one = false;
  // The loop stops once both ends have appeared; the cap of 2^26, about 67 million draws, lets the
  // test fail instead of running for ever.
  for (int i = 0; i < 1 << 26 && !(zero && one); ++i) {
    float v = Random::value();
    zero |= v == 0.0f;
    one |= v == 1.0f;
  }
  EXPECT_TRUE(zero);
  EXPECT_TRUE(one);
}

TEST_F(Services, RandomIsReproducibleFromItsSeed) {
  Random::InitState(99);
  std::vector<float> a;
  for (int i = 0; i < 5; ++i) a.push_back(Random::value());
  Random::InitState(99);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), a[static_cast<size_t>(i)]);
}

TEST_F(Services, PreferencesSurviveARestartWithTheirTypes) {
  PlayerPrefs::SetInt("gamecoins", 250);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("name", "Ana");
  Frames(1);  // the frame's end writes them
  // This shows that the values were written at the frame's end and not during Restart.
  EXPECT_FALSE(PlayerPrefs::Dirty());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("gamecoins"), 250);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1) << "a float is not read as an int";
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
  PlayerPrefs::DeleteKey("gamecoins");
  EXPECT_FALSE(PlayerPrefs::HasKey("gamecoins"));
}

TEST_F(Services, ACorruptPreferencesFileIsKeptAsideAndTheGameGoesOn) {
  const auto file = dataDir / "prefs.json";
  ASSERT_TRUE(Files::WriteAllText(file, "{\"gamecoins\": 12, oops"));
  Restart();
  // The readable start of the broken text is not salvaged: the 12 is dropped with the rest.
  EXPECT_FALSE(PlayerPrefs::HasKey("gamecoins"));
  const auto aside = dataDir / "prefs.json.corrupt";
  EXPECT_EQ(Files::ReadAllText(aside), "{\"gamecoins\": 12, oops");
  EXPECT_TRUE(log.Contains(LogType::Warning, aside.string()));
  PlayerPrefs::SetInt("gamecoins", 1);
  Frames(1);
  EXPECT_TRUE(Files::Exists(file));
}

TEST_F(Services, AnInterruptedAtomicWriteLeavesTheOldFileWhole) {
  const auto file = dataDir / "SavedGame.json";
  ASSERT_TRUE(Files::WriteAllText(file, "old content"));
  pid_t child = fork();
  if (child == 0) {
    AtomicFileWriter writer(file);
    writer.Write("new cont");
    _exit(0);  // dies mid-write, before Commit and without running destructors
  }
  int status = 0;
  // Wait until the child is gone, so that the file is read after the interruption and not during
  // the write.
  waitpid(child, &status, 0);
  EXPECT_EQ(Files::ReadAllText(file), "old content");

  {
    // Unlike the killed child, this writer runs its destructor at the closing brace, which
    // discards the uncommitted text and its temporary file.
    AtomicFileWriter abandoned(file);
    abandoned.Write("half");
  }
  EXPECT_EQ(Files::ReadAllText(file), "old content");
  int leftovers = 0;
  for (const auto& e : std::filesystem::directory_iterator(dataDir))
    leftovers += e.path().filename().string().find(".tmp-") != std::string::npos;
  EXPECT_EQ(leftovers, 1) << "only the killed writer's temporary file remains";
}

TEST_F(Services, StaleTemporariesOfKilledWritersGoAtStartUpWhileALiveWritersStays) {
  // The repeated prefs.json shows that two writers to one target each leave a temporary of their
  // own, making three stale files.
  for (const char* name : {"SavedGame.json", "prefs.json", "prefs.json"}) {
    pid_t child = fork();
    if (child == 0) {
      AtomicFileWriter writer(dataDir / name);
      writer.Write("half");
      _exit(0);  // dies before Commit, leaving its temporary file
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  // This name contains .tmp- as well but belongs to no writer, so a clean-up by loose matching
  // would delete it.
  Files::WriteAllText(dataDir / "notes.tmp-1.txt", "the player's own");
  AtomicFileWriter live(dataDir / "SavedGame.json");
  live.Write("{}");
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dataDir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  // Three stale temporaries, the notes and the live writer's temporary make 5.
  ASSERT_EQ(names().size(), 5u);

  Restart();
  EXPECT_TRUE(log.Contains(LogType::Log, "Removed 3 temporary files left by an interrupted save in " + dataDir.string()));
  const std::vector<std::string> left = names();
  ASSERT_EQ(left.size(), 2u);
  // The last six characters are taken from the name itself, so this fixes the prefix and the
  // suffix length but not the characters. Byte order sorts the capital S before n.
  EXPECT_EQ(left[0], "SavedGame.json.tmp-" + left[0].substr(left[0].size() - 6)) << "the live writer's";
  EXPECT_EQ(left[1], "notes.tmp-1.txt");
  // Committing after the clean-up shows that the live writer's temporary was still usable.
  EXPECT_TRUE(live.Commit());
  EXPECT_EQ(Files::ReadAllText(dataDir / "SavedGame.json"), "{}");
}

TEST_F(Services, APreferenceOfTheWrongKindOrOutOfTheIntegerRangeReadsAsItsDefault) {
  // 99999999999 lies far above the 32-bit range and -2147483649 is one below its minimum, while
  // 2147483647 is the maximum and must still be read. The list is of no supported kind.
  ASSERT_TRUE(Files::WriteAllText(dataDir / "prefs.json", R"({"gamecoins": 99999999999, "Mode": -2147483649,
      "crntlevel": 2147483647, "tamsel": [1], "name": "Ana"})"));
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("gamecoins", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Mode", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("crntlevel"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetInt("tamsel", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
  EXPECT_TRUE(log.Contains(LogType::Warning, "ignoring key \"gamecoins\": 99999999999 is out of the integer range"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "ignoring key \"Mode\""));
  EXPECT_TRUE(log.Contains(LogType::Warning, "ignoring key \"tamsel\" with an unsupported value"));
  EXPECT_FALSE(Files::Exists(dataDir / "prefs.json.corrupt")) << "one bad value does not make the file unreadable";
}

TEST_F(Services, OpenUrlAcceptsOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool accepted;
  };
  // Schemes match in either case. The address with a blank has a good scheme yet is refused, so
  // more than the start of the text counts.
  for (const Case& c : {Case{"https://example.org/rate", true}, Case{"HTTP://example.org", true},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"market://details?id=x", false}, Case{"https://a.org/ x", false}, Case{"", false}}) {
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
  }
  EXPECT_TRUE(log.Contains(LogType::Log, "OpenURL: https://example.org/rate")) << "headless sessions log it";
  EXPECT_TRUE(log.Contains(LogType::Warning, "file:///etc/passwd"));
}

TEST_F(Services, NumbersAreWrittenTheWayTheGamePrintsThem) {
  EXPECT_EQ(Str(7), "7");
  EXPECT_EQ(Str(7.0f), "7");
  // 7.9f is not exactly 7.9 in binary; the text must not show the digits of that error.
  EXPECT_EQ(Str(7.9f), "7.9");
  EXPECT_EQ(Str(0.5151f), "0.5151");
  EXPECT_EQ(Str(true, " ", false), "True False");
  EXPECT_EQ(Str("Loading : ", 42, " %"), "Loading : 42 %");
  // Vectors print two fixed decimals, unlike single floats: 2.5 becomes 2.50.
  EXPECT_EQ(Str(Vector3{1, 2.5f, -3}), "(1.00, 2.50, -3.00)");
}

}  // namespace
