// `sirens minds`: the template dump and drawn genomes, as a maintainer runs them.
#include "tests/crowd/minds/SirensBinary.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the sirens binary with args on a throw-away data folder.
sirens::testing::SirensRun Sirens(const std::string& args) {
  // Static, so the first call makes the folder and the later runs in this process reuse it; each
  // run's stderr replaces the last one's there.
  static sirens::testing::TempDir data;
  return sirens::testing::RunSirens(args, data.path());
}

// getline drops the line ends, and a final newline adds no empty entry, so the size is the number
// of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class MindsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running; without the variable RunSirens would
    // return exit code -1 and the checks would fail.
    if (!std::getenv("SIRENS_BINARY")) GTEST_SKIP() << "SIRENS_BINARY names the sirens binary (ctest sets it)";
  }
};

TEST_F(MindsCommand, TemplatePrintsTheCitizenTemplatesDump) {
  const sirens::testing::SirensRun run = Sirens("minds --template");
  ASSERT_EQ(run.exitCode, 0);
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 76u);
  EXPECT_EQ(lines[0], "---------------Vai carregar Markov (MarkovTemplate) ---------------------");
  EXPECT_EQ(lines[1], "0 1 hthulonge");
  EXPECT_EQ(lines[74], "12 12 n_interact");
}

TEST_F(MindsCommand, GenomeIsReproducedByItsSeed) {
  const sirens::testing::SirensRun first = Sirens("minds --genome --seed 7");
  ASSERT_EQ(first.exitCode, 0);
  // Equal output for 7 shows that nothing but the seed varies the draw; different output for 8
  // shows that the seed is used.
  EXPECT_EQ(Sirens("minds --genome --seed 7").out, first.out);
  EXPECT_NE(Sirens("minds --genome --seed 8").out, first.out);
  const auto lines = Lines(first.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "seed 7");
  const std::string prefix = "genes (0 first) ";
  // rfind from position 0 can match only at the start, so 0 means the line begins with the prefix.
  ASSERT_EQ(lines[1].rfind(prefix, 0), 0u);
  const std::string genes = lines[1].substr(prefix.size());
  EXPECT_EQ(genes.size(), 42u);
  EXPECT_EQ(genes.find_first_not_of("01"), std::string::npos);
  for (const char* item : {"sleep cycle ", "energy tolerance ", "personality (", "day_night_cycle_duration ",
                           "gajoFomeEnergyThereshold ", "energy "})
    EXPECT_NE(first.out.find(item), std::string::npos) << item;
}

TEST_F(MindsCommand, AsksForExactlyOneOfTemplateOrGenome) {
  EXPECT_NE(Sirens("minds").exitCode, 0);
  EXPECT_NE(Sirens("minds --template --genome").exitCode, 0);
  // One mode is chosen here, so it is the seed that must be refused.
  EXPECT_NE(Sirens("minds --genome --seed x").exitCode, 0);
}

}  // namespace
