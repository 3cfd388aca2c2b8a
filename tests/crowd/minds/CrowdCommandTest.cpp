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
  for (const char* flag : {"--scene", "--citizens", "--seconds", "--seed", "--threads", "--csv", "--svg",
                           "--write-population", "--population"})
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

TEST_F(CrowdCommand, OneThreadAndSeveralGiveTheSameTimelineAndTheCostIsStated) {
  const std::string args = "--citizens 16 --seconds 65 --seed 2 --csv ";
  const SirensRun one = Crowd(args + In("one.csv") + " --threads 1");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  const SirensRun several = Crowd(args + In("four.csv") + " --threads 4");
  ASSERT_EQ(several.exitCode, 0) << several.err;
  EXPECT_EQ(several.out, one.out);
  EXPECT_EQ(ReadText(In("four.csv")), ReadText(In("one.csv")));

  const std::string& cost = several.err;
  for (const char* part : {"frames/s) on 4 threads", "16 citizens", "MB resident", "bytes of heap per citizen"})
    EXPECT_NE(cost.find(part), std::string::npos) << part << "\n" << cost;
  EXPECT_NE(Crowd("--threads 0").exitCode, 0);
}

TEST_F(CrowdCommand, EveryGameplaySceneWithAPopulationShipsTheFileItWrites) {
  // A scene that has no population yet has no file to ship.
  for (const char* scene : {"Sandbox", "GamePlay_Fire", "GamePlay_Ambulance"}) {
    const std::string written = In((std::string(scene) + ".xml").c_str());
    const SirensRun r = Crowd(std::string("--scene ") + scene + " --seconds 0.05 --write-population " + written);
    if (r.exitCode != 0 && r.err.find("has no population") != std::string::npos) continue;
    ASSERT_EQ(r.exitCode, 0) << scene << "\n" << r.err;
    const std::string shipped =
        std::string(SIRENS_TEST_CONTENT_DIR) + "/Resources/Mirelund/" + scene + "/population.xml";
    EXPECT_EQ(ReadText(written), ReadText(shipped))
        << "regenerate " << shipped << " with: sirens crowd --scene " << scene
        << " --seconds 0.05 --write-population " << shipped;
    const SirensRun reads = Crowd("--population " + shipped + " --seconds 0.05");
    EXPECT_EQ(reads.exitCode, 0) << scene << "\n" << reads.err;
  }

  // Run from the Sandbox's file with fewer citizens: the run follows the file and the flag.
  const SirensRun fromFile = Crowd("--population " + In("Sandbox.xml") + " --citizens 5 --seconds 60");
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_NE(fromFile.out.find("\n   1.00     5 "), std::string::npos) << fromFile.out;
}

}  // namespace
