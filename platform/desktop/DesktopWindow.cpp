/*
 * Owns one SDL window with its OpenGL context, acquired in the order video subsystem, window,
 * context and released by Close in reverse. A step that fails in Open goes through Fail, which
 * closes whatever was already acquired. ReadPixels needs the context current and reads the back
 * buffer, so it has to run before Swap.
 */
#include "platform/desktop/DesktopWindow.h"

#include <GL/glcorearb.h>
#include <SDL.h>

#include <cstring>

namespace desktop {

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Fail(const std::string& what) {
  // The message is taken before Close, whose own SDL calls could replace it.
  error_ = what + ": " + SDL_GetError();
  Close();
  return false;
}

bool DesktopWindow::Open(const std::string& title, int width, int height, bool vsync, bool fullscreen) {
  Close();
  error_.clear();
  // SDL would fall back to drawing off screen; without a display named, there is no window to show.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    error_ = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display to open a window on");
  // Lets Close match the reference-counted SDL_InitSubSystem with exactly one quit.
  videoStarted_ = true;
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                 (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) return Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return Fail("no OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  return true;
}

void DesktopWindow::Close() {
  // Each guard covers an Open that stopped halfway, and the nulls below make a repeated Close,
  // such as the destructor's, do nothing.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context_ = nullptr;
  window_ = nullptr;
  videoStarted_ = false;
}

void DesktopWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void DesktopWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

int DesktopWindow::DisplayRate() const {
  SDL_DisplayMode mode{};
  if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::vector<uint8_t> DesktopWindow::ReadPixels(int width, int height) const {
  const size_t row = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
  glReadBuffer(GL_BACK);
  // The default alignment of 4 would pad rows: at width 1281 a row is 3843 bytes but would take
  // 3844, and the last rows would run past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's first row is the bottom one; images start at the top.
  std::vector<uint8_t> flipped(pixels.size());
  // With height 720, output row 0 comes from OpenGL's row 719 and output row 719 from row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + static_cast<size_t>(y) * row,
                pixels.data() + static_cast<size_t>(height - 1 - y) * row, row);
  return flipped;
}

}  // namespace desktop
