// Every level of both careers is won by the autopilot within its clock: `sirens autoplay` plays one
// level group of one mode per test case, and each of its levels must be reported won.
#include "tests/support/SirensRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

using sirens::testing::SirensRun;

struct Group {
  const char* mode;
  int from, to;
};

void PrintTo(const Group& g, std::ostream* os) { *os << g.mode << " " << g.from << "-" << g.to; }

class AutoplaySuite : public ::testing::TestWithParam<Group> {};

TEST_P(AutoplaySuite, TheAutopilotWinsEveryLevelOfTheGroup) {
  const Group g = GetParam();
  const SirensRun run =
      SirensRun::Start({"autoplay", "--mode", g.mode, "--levels", std::to_string(g.from) + "-" + std::to_string(g.to)});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // One line per level: mode, level, outcome, seconds used, seconds allowed, coins.
  std::istringstream lines(run.output);
  std::string line;
  int won = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string mode, outcome;
    int level = 0;
    if (!(fields >> mode >> level >> outcome) || mode != g.mode) continue;
    EXPECT_EQ(outcome, "won") << line;
    EXPECT_EQ(level, g.from + won) << "the levels are played in order";
    ++won;
  }
  EXPECT_EQ(won, g.to - g.from + 1) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Careers, AutoplaySuite,
                         ::testing::Values(Group{"fire", 1, 20}, Group{"fire", 21, 40}, Group{"fire", 41, 60},
                                           Group{"ambulance", 1, 20}, Group{"ambulance", 21, 40},
                                           Group{"ambulance", 41, 60}),
                         [](const ::testing::TestParamInfo<Group>& info) {
                           return std::string(info.param.mode) + "_" + std::to_string(info.param.from) + "_" +
                                  std::to_string(info.param.to);
                         });

}  // namespace
