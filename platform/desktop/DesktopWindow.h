#pragma once
// The SDL2 window with its OpenGL 3.3 core context.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace desktop {

/// One window and its GL context; SDL's video part lives as long as the window.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  /// Opens a window of width × height (or one filling the screen) with a current GL context; false,
  /// with error(), when there is no display or the driver offers no OpenGL 3.3 core context.
  bool Open(const std::string& title, int width, int height, bool vsync, bool fullscreen);
  /// Closes the window and its context.
  void Close();
  /// What made Open fail.
  const std::string& error() const { return error_; }

  /// The SDL window (null while closed).
  SDL_Window* window() const { return window_; }
  /// The GL context (null while closed).
  void* context() const { return context_; }
  /// Size of the drawable area in pixels.
  void DrawableSize(int& width, int& height) const;
  /// Size of the window in screen coordinates (what mouse events report).
  void WindowSize(int& width, int& height) const;
  /// The refresh rate of the window's display in Hz, or 0 when it reports none.
  int DisplayRate() const;
  /// Shows the frame drawn into the back buffer.
  void Swap();
  /// The back buffer as RGB rows (3 bytes a pixel), top row first.
  std::vector<uint8_t> ReadPixels(int width, int height) const;

 private:
  bool Fail(const std::string& what);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  std::string error_;
};

}  // namespace desktop
