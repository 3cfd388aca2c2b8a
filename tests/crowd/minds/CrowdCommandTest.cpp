// `sirens crowd`, run as someone studying the crowd would: its flags and their faults, the same
// timeline for the same seed, the CSV and SVG it writes, and the population file it writes for a
// scene (the Sandbox's shipped file is that very file).
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using sirens::testing::TempDir;

struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CrowdCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SIRENS_BINARY")) GTEST_SKIP() << "SIRENS_BINARY names the sirens binary (ctest sets it)";
  }
  // Runs `sirens crowd args` on a throw-away data folder, stdout and stderr apart.
  Outcome Crowd(const std::string& args) {
    Outcome run;
    const std::string err = (folder.path() / "stderr").string();
    const std::string command = "SIRENS_DATA_DIR='" + (folder.path() / "data").string() + "' '" +
                                std::getenv("SIRENS_BINARY") + "' crowd " + args + " 2>'" + err + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = Read(err);
    return run;
  }
  std::string In(const char* name) const { return (folder.path() / name).string(); }
  TempDir folder;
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
    const Outcome r = Crowd(c.args);
    EXPECT_NE(r.exitCode, 0) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  const Outcome help = Crowd("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag : {"--scene", "--citizens", "--seconds", "--seed", "--csv", "--svg", "--write-population",
                           "--population"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

TEST_F(CrowdCommand, TheSameSeedGivesTheSameTimelineEveryMinute) {
  const std::string args = "--citizens 12 --seconds 65 --seed 3 --csv ";
  const Outcome first = Crowd(args + In("a.csv") + " --svg " + In("a.svg"));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Outcome again = Crowd(args + In("b.csv"));
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(Read(In("b.csv")), Read(In("a.csv")));
  EXPECT_NE(Crowd("--citizens 12 --seconds 65 --seed 4").out, first.out);

  // A header and a row for minute 1 and the end (65 s).
  std::istringstream table(first.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(table, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << first.out;
  EXPECT_NE(lines[0].find("zombies"), std::string::npos);
  EXPECT_NE(lines[0].find("S12"), std::string::npos);
  EXPECT_EQ(lines[2].rfind("   1.08    12", 0), 0u) << lines[2];

  const std::string csv = Read(In("a.csv"));
  EXPECT_EQ(csv.rfind("minute,size,zombies,deaths,births,mean_energy,S0,", 0), 0u);
  EXPECT_NE(csv.find("\n1.0833333333333333,12,"), std::string::npos) << csv;

  pugi::xml_document svg;
  ASSERT_TRUE(svg.load_file(In("a.svg").c_str())) << "the chart is well-formed XML";
  EXPECT_STREQ(svg.document_element().name(), "svg");
  EXPECT_GE(svg.document_element().select_nodes("//polyline").size(), 7u);
}

TEST_F(CrowdCommand, WritesTheScenesOwnPopulationFileWhichTheSandboxShips) {
  const Outcome r = Crowd("--scene Sandbox --seconds 0.05 --write-population " + In("sandbox.xml"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Read(In("sandbox.xml")), Read(std::string(SIRENS_TEST_CONTENT_DIR) + "/Resources/Mirelund/Sandbox/population.xml"))
      << "regenerate content/Resources/Mirelund/Sandbox/population.xml with this command";

  // Run from that file with fewer citizens: the run follows the file and the flag.
  const Outcome fromFile = Crowd("--population " + In("sandbox.xml") + " --citizens 5 --seconds 60");
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_NE(fromFile.out.find("\n   1.00     5 "), std::string::npos) << fromFile.out;
}

}  // namespace
