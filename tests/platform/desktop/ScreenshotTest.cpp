// The sirens binary in a window under an X server: what it draws, and how it fails without one.
#include "tests/support/SirensRun.h"
#include "tests/platform/desktop/XvfbDisplay.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <fstream>
#include <map>
#include <memory>

namespace {

using sirens::testing::SirensRun;
using sirens::testing::TempDir;
using sirens::testing::XvfbDisplay;

// A decoded PNG, 3 bytes a pixel.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;

  // Always decodes to three channels whatever the file holds, so rgb has width * height * 3 bytes.
  // A file that cannot be read leaves rgb empty; the tests therefore assert the size before they
  // look at a pixel.
  static Image Load(const std::filesystem::path& path) {
    Image image;
    int channels = 0;
    if (uint8_t* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3)) {
      // Widened to size_t before multiplying, so the byte count is not computed in int. The pixels
      // are copied because stb owns the buffer, which is freed just below.
      image.rgb.assign(data, data + static_cast<size_t>(image.width) * image.height * 3);
      stbi_image_free(data);
    }
    return image;
  }
  // Share of the pixels in the rectangle [x0, x1) × [y0, y1) (top-left origin) for which pick is true.
  template <typename F>
  double Share(int x0, int y0, int x1, int y1, F&& pick) const {
    // The rectangle is not clipped, so the caller must keep it inside the image. An empty one
    // visits no pixel and gives 0.0 instead of dividing by zero.
    size_t hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all) {
        // Rows are stored top to bottom without padding: in a picture 1280 wide, pixel (2, 1)
        // starts at byte (1 * 1280 + 2) * 3 = 3846.
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        hits += pick(p[0], p[1], p[2]) ? 1 : 0;
      }
    return all ? static_cast<double>(hits) / all : 0.0;
  }
};

class WindowTest : public ::testing::Test {
 protected:
  // One display serves the whole suite, while data and out are members and so are new for each
  // test.
  static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(); }
  static void TearDownTestSuite() { display.reset(); }
  // A fatal failure in SetUp keeps the test body from running, so a missing display is reported
  // with its reason instead of as a failed run.
  void SetUp() override { ASSERT_FALSE(display->name().empty()) << display->error(); }

  // Runs sirens in a window on the test display with a fresh data folder.
  SirensRun RunInWindow(std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", data.path().string()});
    return SirensRun::Start(args, {"DISPLAY=" + display->name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  }

  static inline std::unique_ptr<XvfbDisplay> display;
  TempDir data;
  TempDir out;
};

TEST_F(WindowTest, TheDemoSceneIsDrawnInItsColoursAtTheWindowSize) {
  const auto png = out.path() / "demo.png";
  SirensRun run = RunInWindow({"--scene", "Demo", "--frames", "5", "--screenshot", png.string()});
  // Fatal, because after a failed run there may be no picture to load; the program's output goes
  // into the message.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Demo: awake"), std::string::npos) << run.output;

  Image image = Image::Load(png);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // Sky above, the grey ground below, the red cube in the middle: each seen where it stands.
  auto sky = [](int r, int g, int b) { return b > r + 40 && b > g; };
  // Channels less than 8 apart count as grey: (120, 124, 119) passes with differences of 4 and 5,
  // while anything with red at 60 or below is too dark.
  auto grey = [](int r, int g, int b) { return r > 60 && std::abs(r - g) < 8 && std::abs(g - b) < 8; };
  auto red = [](int r, int g, int b) { return r > 120 && g < 40 && b < 40; };
  // The thresholds leave room for edges and other objects. Here more than 115200 of the 1280 * 100
  // = 128000 pixels must be sky.
  EXPECT_GT(image.Share(0, 0, 1280, 100, sky), 0.9);
  EXPECT_GT(image.Share(0, 500, 1280, 720, grey), 0.9);
  // The rectangle is larger than what the cube must fill: over a fifth of its 160 * 150 pixels,
  // that is more than 4800, have to be red.
  EXPECT_GT(image.Share(560, 250, 720, 400, red), 0.2);
  // Shares are never negative, so the sum is zero only if neither side strip has a single red
  // pixel.
  EXPECT_EQ(image.Share(0, 0, 400, 720, red) + image.Share(880, 0, 1280, 720, red), 0.0);
}

TEST_F(WindowTest, TheSandboxRendersAFullPictureAtTheWindowSize) {
  const auto png = out.path() / "sandbox.png";
  SirensRun run = RunInWindow({"--scene", "Sandbox", "--frames", "30", "--screenshot", png.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Image image = Image::Load(png);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // Not blank: many colours (city, crowd, truck, HUD), none of them covering most of the picture.
  std::map<uint32_t, int> colours;
  // Packs each pixel into one key with red highest: (1, 2, 3) becomes 65536 + 512 + 3 = 66051, so
  // two pixels share a key only when they are the same colour.
  for (size_t i = 0; i < image.rgb.size(); i += 3)
    ++colours[image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]];
  int largest = 0;
  for (const auto& [colour, count] : colours) largest = std::max(largest, count);
  EXPECT_GT(colours.size(), 50u);
  // The commonest colour must cover fewer than 460800 pixels, half of the picture.
  EXPECT_LT(largest, 1280 * 720 / 2);
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // An ordinary file stands where the screenshot's folder should be, so opening the path fails
  // whatever the user's permissions are.
  const auto blocker = out.path() / "file";
  std::ofstream(blocker) << "not a folder";
  SirensRun run = RunInWindow({"--frames", "2", "--screenshot", (blocker / "shot.png").string()});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
}

TEST(Window, WithoutADisplayTheRunSaysSoAndPointsToHeadless) {
  TempDir data;
  SirensRun run = SirensRun::Start({"--frames", "2", "--data-dir", data.path().string()},
                                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(Window, ScreenshotFlagsThatCannotWorkAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The first case asks for a screenshot without a frame count, the second combines it with
  // headless mode. Each must fail with its own message, which also labels the failed check.
  for (const Case& c : {Case{{"--screenshot", "x.png"}, "needs --frames"},
                        Case{{"--headless", "--frames", "2", "--screenshot", "x.png"}, "excludes"}}) {
    SirensRun run = SirensRun::Start(c.args, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_NE(run.exitCode, 0) << c.message;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
