// A level played in a window with its input recorded, then replayed headless: the same seed and
// the same input give the same run, to the vehicle's place.
#include "tests/support/SirensRun.h"
#include "tests/platform/desktop/XvfbDisplay.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using sirens::testing::SirensRun;
using sirens::testing::TempDir;
using sirens::testing::XvfbDisplay;

std::string Summary(const std::string& output) {
  std::smatch m;
  return std::regex_search(output, m, std::regex("Level \\d+: [^\\n]*")) ? m.str() : "no summary in:\n" + output;
}

TEST(RecordReplay, AWindowRunReplaysHeadlessToTheSameEnd) {
  XvfbDisplay display;
  ASSERT_FALSE(display.name().empty()) << display.error();
  TempDir dir;
  const auto drive = dir.path() / "drive.txt", recorded = dir.path() / "recorded.txt";
  // Drive off, steer right a while, then tap the pause button where it is drawn.
  std::ofstream(drive) << "0.1 key down W\n0.8 key down D\n1.3 key up D\n2.0 key up W\n2.2 click 1195 659\n";
  const std::vector<std::string> level{"--scene", "GamePlay_Fire", "--level", "2", "--frames", "160", "--seed", "5"};

  std::vector<std::string> window = level;
  window.insert(window.end(), {"--input", drive.string(), "--record", recorded.string(), "--data-dir",
                               (dir.path() / "a").string()});
  const SirensRun played = SirensRun::Start(window, {"DISPLAY=" + display.name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  std::stringstream text;
  text << std::ifstream(recorded).rdbuf();
  EXPECT_NE(text.str().find("key down W"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("click 1195.000 659.000"), std::string::npos) << text.str();

  std::vector<std::string> headless = level;
  headless.insert(headless.end(), {"--headless", "--input", recorded.string(), "--data-dir", (dir.path() / "b").string()});
  const SirensRun replayed = SirensRun::Start(headless);
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_EQ(Summary(replayed.output), Summary(played.output));
  EXPECT_NE(Summary(played.output).find("vehicle at"), std::string::npos);
}

}  // namespace
