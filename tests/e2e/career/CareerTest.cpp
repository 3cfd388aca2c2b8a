// Whole careers played through the menus by `sirens autoplay --career`: every level of a family is
// won with the figures the level tables give, a third of the career per process, each going on
// from the data folder the last one left; and the opening of a career cut at random levels into
// processes ends in the same files as when played in one. Each third and each family's cut opening
// is a ctest case of its own, so that ctest runs the families side by side.
#include "tests/support/EngineFixture.h"
#include "tests/support/SirensRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>
#include <utility>

namespace {

namespace fs = std::filesystem;
using sirens::testing::SirensRun;
using sirens::testing::TempDir;

constexpr int kLevels = 60, kPartLevels = 20;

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

// A third of a family's career, levels 20·(part−1)+1 to 20·part, in a process of its own that goes
// on from the data folder the third before it left (SIRENS_CAREER_DATA; ctest runs the thirds of a
// family in order, and the first empties it): every level won with the ledger's figures held at
// every step (the run fails on the first that differs), and the last third ends the career.
struct Part {
  const char* family;
  int part;
};

void PrintTo(const Part& p, std::ostream* os) { *os << p.family << " " << p.part; }

class CareerPart : public ::testing::TestWithParam<Part> {};

TEST_P(CareerPart, ItsLevelsAreWonThroughTheMenus) {
  const Part p = GetParam();
  const char* folder = std::getenv("SIRENS_CAREER_DATA");
  if (!folder) {
    GTEST_SKIP() << "SIRENS_CAREER_DATA names the data folder the thirds of a career share";
  }
  const fs::path data = folder;
  if (p.part == 1) fs::remove_all(data);
  fs::create_directories(data);
  const int first = kPartLevels * (p.part - 1) + 1, last = kPartLevels * p.part;
  const SirensRun run = Career(p.family, data, last < kLevels ? kPartLevels : 0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(WonLevels(run.output, p.family), kPartLevels) << run.output;
  for (const int level : {first, last})
    EXPECT_TRUE(std::regex_search(run.output, std::regex(std::string("(^|\n)") + p.family + " +" + std::to_string(level) + "  won ")))
        << "level " << level << " is won in this third:\n" << run.output;
  if (p.part == 1) {
    EXPECT_TRUE(std::regex_search(run.output, std::regex(std::string(p.family) + " +bought "))) << "a better vehicle is bought";
  }
}

INSTANTIATE_TEST_SUITE_P(Thirds, CareerPart,
                         ::testing::Values(Part{"fire", 1}, Part{"fire", 2}, Part{"fire", 3}, Part{"ambulance", 1},
                                           Part{"ambulance", 2}, Part{"ambulance", 3}),
                         [](const ::testing::TestParamInfo<Part>& info) {
                           return std::string(info.param.family) + "_" + std::to_string(info.param.part);
                         });

// The opening of a career, far enough to buy a vehicle, played once in one process and once cut at
// two random levels into three, each going on from the data folder the last one left: both end in
// the same files.
constexpr int kSlice = 12;

class CareerSplit : public ::testing::TestWithParam<const char*> {};

TEST_P(CareerSplit, ACareerCutIntoProcessesEndsInTheSameFiles) {
  const std::string family = GetParam();
  TempDir whole, split;
  const SirensRun run = Career(family, whole.path(), kSlice);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(WonLevels(run.output, family), kSlice) << run.output;

  std::mt19937 draw(static_cast<unsigned>(family.size()));
  std::uniform_int_distribution<int> cut(1, kSlice - 1);
  int first = cut(draw), second = cut(draw);
  while (second == first) second = cut(draw);
  if (second < first) std::swap(first, second);
  int played = 0;
  std::string outputs;
  for (const int stop : {first, second - first, kSlice - second}) {
    const SirensRun piece = Career(family, split.path(), stop);
    ASSERT_EQ(piece.exitCode, 0) << "after " << played << " levels:\n" << piece.output;
    played += WonLevels(piece.output, family);
    outputs += piece.output;
  }
  EXPECT_EQ(played, kSlice) << outputs;
  EXPECT_TRUE(std::regex_search(outputs, std::regex(family + " +bought "))) << outputs;
  // The preferences as keys and values: the file keeps them in the order each process first set them.
  EXPECT_EQ(Read(split.path() / "SavedGame.json"), Read(whole.path() / "SavedGame.json"));
  EXPECT_EQ(nlohmann::json::parse(Read(split.path() / "prefs.json")), nlohmann::json::parse(Read(whole.path() / "prefs.json")));
}

INSTANTIATE_TEST_SUITE_P(Families, CareerSplit, ::testing::Values("fire", "ambulance"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(CareerStart, ASavedProgressThatNoCareerLeavesIsRefused) {
  TempDir data;
  std::ofstream(data.path() / "prefs.json") << R"({"IsFirsttime": 1, "truckf20completed": 5})";
  const SirensRun run = Career("fire", data.path());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("the saved fire career: the Level counter is 0"), std::string::npos) << run.output;
}

}  // namespace
