// `sirens crowd`, run as someone studying the crowd would: its flags and their faults, the same
// timeline for the same seed, the CSV and SVG it writes, and the population file it writes for a
// scene (the Sandbox's shipped file is that very file).
#include "tests/crowd/minds/SirensBinary.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sirens::testing::ReadText;
using sirens::testing::SirensRun;

class CrowdCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SIRENS_BINARY")) GTEST_SKIP() << "SIRENS_BINARY names the sirens binary (ctest sets it)";
  }
  // Runs `sirens crowd args` on a throw-away data folder.
  SirensRun Crowd(const std::string& args) const { return sirens::testing::RunSirens("crowd " + args, folder.path()); }
  std::string In(const char* name) const { return (folder.path() / name).string(); }
  sirens::testing::TempDir folder;
};

TEST_F(CrowdCommand, BadFlagsAndValuesFailWithAMessage) {
  const struct {
    std::string args, message;
  } cases[] = {
      {"--citizens -1", "--citizens"},
      {"--citizens many", "--citizens"},
      {"--seconds 0", "--seconds"},
      {"--seed x", "--seed"},
      {"--scene Atlantis", "no scene named 'Atlantis'"},
      {"--scene MainMenu --seconds 1", "has no population"},
      {"--population /no/such/file.xml", "--population"},
      {"--population " + In("bad.xml"), "bad.xml:2: not well-formed XML"},
      {"--seconds 1 --csv " + In("bad.xml") + "/x.csv", "could not write the CSV timeline"},
      {"--bogus", "--bogus"},
  };
  std::ofstream(In("bad.xml")) << "<populationDB>\n<Population>";
  for (const auto& c : cases) {
    const SirensRun r = Crowd(c.args);
    EXPECT_NE(r.exitCode, 0) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  const SirensRun help = Crowd("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag : {"--scene", "--citizens", "--seconds", "--seed", "--csv", "--svg", "--write-population",
                           "--population"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

TEST_F(CrowdCommand, TheSameSeedGivesTheSameTimelineEveryMinute) {
  const std::string args = "--citizens 12 --seconds 65 --seed 3 --csv ";
  const SirensRun first = Crowd(args + In("a.csv") + " --svg " + In("a.svg"));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const SirensRun again = Crowd(args + In("b.csv"));
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(ReadText(In("b.csv")), ReadText(In("a.csv")));
  EXPECT_NE(Crowd("--citizens 12 --seconds 65 --seed 4").out, first.out);

  // A header and a row for minute 1 and the end (65 s).
  std::istringstream table(first.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(table, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << first.out;
  EXPECT_NE(lines[0].find("zombies"), std::string::npos);
  EXPECT_NE(lines[0].find("S12"), std::string::npos);
  EXPECT_EQ(lines[2].rfind("   1.08    12", 0), 0u) << lines[2];

  const std::string csv = ReadText(In("a.csv"));
  EXPECT_EQ(csv.rfind("minute,size,zombies,deaths,births,mean_energy,S0,", 0), 0u);
  EXPECT_NE(csv.find("\n1.0833333333333333,12,"), std::string::npos) << csv;

  pugi::xml_document svg;
  ASSERT_TRUE(svg.load_file(In("a.svg").c_str())) << "the chart is well-formed XML";
  EXPECT_STREQ(svg.document_element().name(), "svg");
  EXPECT_GE(svg.document_element().select_nodes("//polyline").size(), 7u);
}

TEST_F(CrowdCommand, WritesTheScenesOwnPopulationFileWhichTheSandboxShips) {
  const SirensRun r = Crowd("--scene Sandbox --seconds 0.05 --write-population " + In("sandbox.xml"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadText(In("sandbox.xml")), ReadText(std::string(SIRENS_TEST_CONTENT_DIR) + "/Resources/Mirelund/Sandbox/population.xml"))
      << "regenerate content/Resources/Mirelund/Sandbox/population.xml with this command";

  // Run from that file with fewer citizens: the run follows the file and the flag.
  const SirensRun fromFile = Crowd("--population " + In("sandbox.xml") + " --citizens 5 --seconds 60");
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_NE(fromFile.out.find("\n   1.00     5 "), std::string::npos) << fromFile.out;
}

}  // namespace
