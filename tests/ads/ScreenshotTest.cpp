// The simulated adverts and the consent panel drawn in a real window (a private X server): each
// shows where and in the colour it should. With SIRENS_SCREENSHOT_DIR set, each picture is also
// written there as a PNG to look at.
#include "content/scenes/AdsPreviewScene.h"
#include "content/scenes/SplashScene.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Screenshot.h"
#include "platform/ui/EventSystem.h"
#include "tests/ads/AdsFixture.h"
#include "tests/platform/desktop/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

struct Rgb {
  int r, g, b;
};

class ScreenshotTest : public sirens::testing::AdsFixture {
 protected:
  static void SetUpTestSuite() {
    display = std::make_unique<sirens::testing::XvfbDisplay>();
    if (!display->name().empty()) setenv("DISPLAY", display->name().c_str(), 1);
  }
  static void TearDownTestSuite() { display.reset(); }

  void SetUp() override {
    AdsFixture::SetUp();
    ASSERT_FALSE(display->name().empty()) << display->error();
    ASSERT_TRUE(system.Open("ads", 1280, 720, false)) << system.error();
  }
  void TearDown() override {
    system.Close();
    AdsFixture::TearDown();
  }

  // Draws the frame, and writes it as name.png into $SIRENS_SCREENSHOT_DIR when that is set.
  void Shot(const char* name) {
    system.Draw();
    pixels = system.Capture(width, height);
    if (const char* dir = std::getenv("SIRENS_SCREENSHOT_DIR"); dir && *dir) {
      std::string error;
      EXPECT_TRUE(desktop::Screenshot::WritePng(std::filesystem::path(dir) / (std::string(name) + ".png"), width,
                                                height, pixels, error))
          << error;
    }
  }
  // True when the pixel at (x, y), top-left origin, is within 12 of colour in each channel.
  bool Is(int x, int y, Rgb colour) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
    return std::abs(p[0] - colour.r) <= 12 && std::abs(p[1] - colour.g) <= 12 && std::abs(p[2] - colour.b) <= 12;
  }
  void Click(const std::string& path) {
    engine::EventSystem::Click(path);
    Frames(1);
  }

  static inline std::unique_ptr<sirens::testing::XvfbDisplay> display;
  desktop::DesktopSystem system;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

constexpr Rgb kBanner{250, 196, 51}, kMrec{140, 214, 242}, kInterstitial{41, 107, 189}, kRewarded{115, 61, 158},
    kCard{242, 242, 237}, kNight{18, 26, 41}, kPreview{92, 140, 184};

TEST_F(ScreenshotTest, TheAdvertsShowOverThePreviewWhereAndAsTheyShould) {
  LoadBuiltScene(content::BuildAdsPreviewScene);
  Frames(2);
  RealSeconds(1);  // everything the preview cached is loaded
  Click("Preview/BannerBottom");
  Shot("banner");
  EXPECT_TRUE(Is(900, 710, kBanner));
  EXPECT_TRUE(Is(900, 640, kPreview));
  EXPECT_TRUE(Is(200, 710, kPreview));  // a fixed-width banner, centred

  Click("Preview/Interstitial");
  RealSeconds(1.2);
  Shot("interstitial");
  EXPECT_TRUE(Is(300, 400, kInterstitial));
  EXPECT_FALSE(Is(100, 360, kPreview));  // the backdrop covers the game
  Click("AdsOverlay/FullScreen/Card/Close");

  Click("Preview/Rewarded");
  RealSeconds(2);
  Shot("rewarded");
  EXPECT_TRUE(Is(300, 400, kRewarded));
  RealSeconds(5);  // the video ends and its card closes

  Click("Preview/Rectangle");
  RealSeconds(0.1);
  Shot("rectangle");
  EXPECT_TRUE(Is(1260, 700, kMrec));
  EXPECT_FALSE(Is(900, 710, kBanner));  // the banner made way
}

TEST_F(ScreenshotTest, TheConsentPanelAsksItsQuestionWithoutInternet) {
  Online(false);
  LoadBuiltScene(content::BuildSplashScene);
  Frames(2);
  Shot("consent-panel");
  EXPECT_TRUE(Is(60, 60, kNight));
  EXPECT_TRUE(Is(260, 300, kCard));
}

TEST_F(ScreenshotTest, TheSplashShowsWhileTheConnectionIsChecked) {
  LoadBuiltScene(content::BuildSplashScene);
  Frames(2);
  Shot("splash-checking");
  EXPECT_FALSE(Is(640, 250, kNight)) << "the splash's logo is not hidden by the consent panel";
}

TEST_F(ScreenshotTest, TheConsentFormCoversTheScreen) {
  LoadBuiltScene(content::BuildAdsPreviewScene);
  Frames(2);
  RealSeconds(1);  // the consent information has arrived
  Click("Preview/ConsentForm");
  RealSeconds(1);
  Shot("consent-form");
  EXPECT_TRUE(Is(300, 300, kCard));
  EXPECT_FALSE(Is(60, 60, kPreview));
}

}  // namespace
