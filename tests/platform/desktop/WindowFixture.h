#pragma once
// A headless engine with a desktop system drawing into a real window on a test display (a private
// Xvfb server when DISPLAY is unset), and the drawn frame's pixels at hand.
#include "platform/desktop/DesktopSystem.h"
#include "platform/engine/Color.h"
#include "tests/platform/desktop/XvfbDisplay.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace sirens::testing {

/// A 1280 × 720 window per test; Redraw captures what it shows.
class WindowFixture : public EngineFixture {
 protected:
  static void SetUpTestSuite() {
    display = std::make_unique<XvfbDisplay>();
    if (!display->name().empty()) setenv("DISPLAY", display->name().c_str(), 1);
  }
  static void TearDownTestSuite() { display.reset(); }

  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_FALSE(display->name().empty()) << display->error();
    ASSERT_TRUE(system.Open("test", 1280, 720, false)) << system.error();
  }
  void TearDown() override {
    system.Close();
    EngineFixture::TearDown();
  }

  /// Builds the scene, runs a frame and draws it.
  void DrawScene(const std::function<void()>& builder) {
    LoadBuiltScene(builder);
    Frames(1);
    Redraw();
  }
  /// Draws the scene as it stands and captures the frame.
  void Redraw() {
    system.Draw();
    pixels = system.Capture(width, height);
  }
  /// The colour at (x, y), top-left origin.
  engine::Color At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  }
  /// Share of the pixels in [x0, x1) × [y0, y1) for which pick is true.
  template <typename F>
  double Share(int x0, int y0, int x1, int y1, F&& pick) const {
    int hits = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) hits += pick(At(x, y)) ? 1 : 0;
    return static_cast<double>(hits) / ((x1 - x0) * (y1 - y0));
  }

  static inline std::unique_ptr<XvfbDisplay> display;
  desktop::DesktopSystem system;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

}  // namespace sirens::testing
