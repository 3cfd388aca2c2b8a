/*
 * Opens the test window on a private X display, captures drawn frames as pixels and measures how
 * they differ. Open must succeed before a shot is taken; the display outlives each window, and
 * tests compare the returned pictures by share of changed pixels or number of colours.
 */
#include "tests/game/Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "platform/desktop/Screenshot.h"
#include "tests/platform/desktop/XvfbDisplay.h"

namespace game_test {

double Picture::Changed(const Picture& other, int x0, int y0, int x1, int y1) const {
  // Pictures of different sizes, or an empty area, count as wholly changed, which also avoids
  // dividing by zero. The area must lie inside the picture, as it is not clipped.
  if (other.width != width || other.height != height || x1 <= x0 || y1 <= y0) return 1;
  size_t changed = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t i = (static_cast<size_t>(y) * width + x) * 3;
      for (int c = 0; c < 3; ++c)
        if (std::abs(rgb[i + c] - other.rgb[i + c]) > 24) {
          // One differing channel is enough; leaving here counts the pixel once.
          ++changed;
          break;
        }
    }
  return static_cast<double>(changed) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

int Picture::Colours() const {
  std::set<int> seen;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    seen.insert((rgb[i] >> 4) << 8 | (rgb[i + 1] >> 4) << 4 | rgb[i + 2] >> 4);
  return static_cast<int>(seen.size());
}

bool Pictures::Open(std::string& error) {
  // One X server for the whole test program, started when a window is first needed.
  static std::unique_ptr<sirens::testing::XvfbDisplay> display;
  // A failed start also leaves display set, so later calls report the same error without trying
  // again.
  if (!display) {
    display = std::make_unique<sirens::testing::XvfbDisplay>();
    if (!display->name().empty()) setenv("DISPLAY", display->name().c_str(), 1);
  }
  if (display->name().empty()) {
    error = display->error();
    return false;
  }
  if (system_.Open("game", 1280, 720, false)) return true;
  error = system_.error();
  return false;
}

void Pictures::Close() { system_.Close(); }

Picture Pictures::Shot(const char* name) {
  Picture p;
  system_.Draw();
  p.rgb = system_.Capture(p.width, p.height);
  if (const char* dir = std::getenv("SIRENS_SCREENSHOT_DIR"); dir && *dir) {
    std::string error;
    EXPECT_TRUE(desktop::Screenshot::WritePng(std::filesystem::path(dir) / (std::string(name) + ".png"), p.width,
                                              p.height, p.rgb, error))
        << error;
  }
  return p;
}

}  // namespace game_test
