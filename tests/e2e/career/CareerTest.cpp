// Whole careers played through the menus by `sirens autoplay --career`: every level of a family is
// won with the figures the level tables give, and the same career split at random levels into
// several processes, each going on from the data folder the last one left, ends in the same files.
#include "tests/support/EngineFixture.h"
#include "tests/support/SirensRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using sirens::testing::SirensRun;
using sirens::testing::TempDir;

constexpr int kLevels = 60;

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The number of lines of the output that report a won level of family.
int WonLevels(const std::string& output, const std::string& family) {
  const std::regex line("(^|\n)" + family + " +[0-9]+  won ");
  return static_cast<int>(std::distance(std::sregex_iterator(output.begin(), output.end(), line), std::sregex_iterator()));
}

SirensRun Career(const std::string& family, const fs::path& data, int stopAfter = 0) {
  std::vector<std::string> args{"autoplay", "--career", "--mode", family, "--data-dir", data.string(),
                                "--log-level", "warning"};
  if (stopAfter > 0) {
    args.push_back("--stop-after");
    args.push_back(std::to_string(stopAfter));
  }
  return SirensRun::Start(args);
}

class CareerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CareerTest, EveryLevelIsWonThroughTheMenusAndASplitCareerEndsInTheSameFiles) {
  const std::string family = GetParam();
  TempDir whole, split;
  const SirensRun run = Career(family, whole.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(WonLevels(run.output, family), kLevels) << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(family + " +bought "))) << "a better vehicle is bought on the way";

  // Three processes of random length, then one to the end.
  std::mt19937 draw(static_cast<unsigned>(family.size()));
  std::uniform_int_distribution<int> length(1, kLevels / 3);
  int played = 0;
  std::string outputs;
  for (int part = 0; part < 4; ++part) {
    const int stop = part < 3 ? length(draw) : 0;
    const SirensRun piece = Career(family, split.path(), stop);
    ASSERT_EQ(piece.exitCode, 0) << "part " << part << " after " << played << " levels:\n" << piece.output;
    played += WonLevels(piece.output, family);
    outputs += piece.output;
  }
  EXPECT_EQ(played, kLevels) << outputs;
  // The preferences as keys and values: the file keeps them in the order each process first set them.
  EXPECT_EQ(Read(split.path() / "SavedGame.json"), Read(whole.path() / "SavedGame.json"));
  EXPECT_EQ(nlohmann::json::parse(Read(split.path() / "prefs.json")), nlohmann::json::parse(Read(whole.path() / "prefs.json")));
}

INSTANTIATE_TEST_SUITE_P(Families, CareerTest, ::testing::Values("fire", "ambulance"));

TEST(CareerStart, ASavedProgressThatNoCareerLeavesIsRefused) {
  TempDir data;
  std::ofstream(data.path() / "prefs.json") << R"({"IsFirsttime": 1, "truckf20completed": 5})";
  const SirensRun run = Career("fire", data.path());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("the saved fire career: the Level counter is 0"), std::string::npos) << run.output;
}

}  // namespace
