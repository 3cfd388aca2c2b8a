#pragma once
// A game session in a window: the engine's frame loop on a wall clock, held to a frame rate
// (the display's by default, so an idle game does not burn the processor), with sound, and an
// optional screenshot of the last frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace desktop {

class DesktopSystem;

/// How a windowed run goes.
struct DesktopRunOptions {
  /// Stop after this many frames (0: no limit).
  uint64_t maxFrames = 0;
  /// Stop after this much time on the session's clock, which goes on while the game is paused
  /// (0: no limit).
  double maxSeconds = 0;
  /// Where to write the last frame as a PNG (empty: nowhere).
  std::filesystem::path screenshot;
  /// Most frames per second (0: as many as the machine can draw).
  double fps = 0;
  /// Every frame advances the game by the engine's frame interval, so the run steps exactly as a
  /// headless one does (a recorded run replays headless; a screenshot lands on the same moment).
  bool fixedStep = false;
  /// With fixedStep: no frame starts before its time on the wall clock, so the game moves at its pace.
  bool keepToClock = false;
  /// Called before each frame, after the window's own input is in (a script feeds its events here).
  std::function<void()> beforeFrame;
  /// Called after each frame (a recorder reads the frame's input here).
  std::function<void()> afterFrame;
};

/// Opens the window into the booted engine and runs frames until the player quits or a limit.
class DesktopSession {
 public:
  /// Reference size of the window, which the 2-D layer's canvas is laid out on.
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Frame rate of a display that does not report one.
  static constexpr int kDefaultRate = 60;

  /// Opens the window (filling the screen when fullscreen) with its sound, and joins the engine's
  /// frame loop (the engine must run non-headless); false, with error(), when no window can be had.
  bool Open(bool vsync, bool fullscreen);
  /// The refresh rate of the window's display, or kDefaultRate when it reports none.
  int DisplayRate() const;
  /// What made Open fail.
  const std::string& error() const { return error_; }
  /// Runs the frame loop; the exit code is 0, or 1 when the screenshot could not be written.
  int Run(const DesktopRunOptions& options);

 private:
  DesktopSystem* system_ = nullptr;  // owned by the engine
  std::string error_;
};

}  // namespace desktop
