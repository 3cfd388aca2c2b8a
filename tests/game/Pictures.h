#pragma once
// Pictures of the game drawn in a real window on a private X server, for the screenshot tests:
// each shot is returned as pixels and, when SIRENS_SCREENSHOT_DIR is set, written there as a PNG
// to look at.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/DesktopSystem.h"

namespace game_test {

/// A drawn frame, 3 bytes a pixel, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;

  /// Share of the pixels in [x0, x1) × [y0, y1) that differ from other's by more than 24 in a channel.
  double Changed(const Picture& other, int x0, int y0, int x1, int y1) const;
  /// Number of distinct colours (to 4 bits a channel) in the whole picture.
  int Colours() const;
};

/// The window the shots are drawn in.
class Pictures {
 public:
  /// Opens a 1280 × 720 window (starting the X server on first use); false, with error, when it cannot.
  bool Open(std::string& error);
  /// Closes the window.
  void Close();
  /// Draws the active scene as it stands and returns it, written as name.png where asked.
  Picture Shot(const char* name);

 private:
  desktop::DesktopSystem system_;
};

}  // namespace game_test
