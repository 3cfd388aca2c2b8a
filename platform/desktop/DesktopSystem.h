#pragma once
// The desktop session's part of the frame loop: the window, its input and its drawing.
#include "platform/desktop/CanvasPainter.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameRateOverlay.h"
#include "platform/desktop/ImGuiLayer.h"
#include "platform/desktop/InputFeeder.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/engine/EngineSystem.h"

#include <memory>
#include <string>

namespace desktop {

/// Draws each frame (scene, canvases, frame rate) and feeds the window's events to the engine.
class DesktopSystem : public engine::EngineSystem {
 public:
  /// Opens the window (filling the screen when fullscreen) with its GL context and ImGui; false,
  /// with error(), when that fails.
  bool Open(const std::string& title, int width, int height, bool vsync, bool fullscreen = false);
  /// Closes the window; Draw does nothing afterwards.
  void Close();
  /// What made Open fail.
  const std::string& error() const { return error_; }
  /// True while the window is open.
  bool isOpen() const { return renderer_ != nullptr; }

  /// The refresh rate of the window's display in Hz, or 0 when it reports none.
  int DisplayRate() const { return window_.DisplayRate(); }
  /// Handles the window's pending events: input to the engine, a close request as a quit.
  void PumpEvents();
  /// Shows the frame drawn by the last Draw.
  void Present();
  /// The last drawn frame as RGB rows, top first, with its size.
  std::vector<uint8_t> Capture(int& width, int& height) const;

  /// Draws the active scene and the 2-D layer into the back buffer.
  void Draw() override;
  /// Draws frames (the default) or skips them, for a run that needs only some of its frames seen.
  void SetDrawing(bool on) { drawing_ = on; }
  /// Shows the frame rate in a corner (the default) or leaves it out of the picture.
  void ShowFrameRate(bool on) { frameRateShown_ = on; }
  /// The split of the drawn frames by pass, while the window is open (null otherwise).
  PassProfile* profile() { return profile_.get(); }

 private:
  DesktopWindow window_;
  ImGuiLayer imgui_;
  InputFeeder input_;
  FrameRateOverlay frameRate_;
  std::unique_ptr<PassProfile> profile_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<CanvasPainter> canvas_;
  std::string error_;
  bool drawing_ = true;
  bool frameRateShown_ = true;
};

}  // namespace desktop
