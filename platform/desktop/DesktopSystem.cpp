/*
 * Ties the window, its input and its drawing into one frame: PumpEvents hands SDL events to ImGui
 * and the engine, Draw renders the scene and then the canvases into the back buffer, and Present
 * swaps it to the screen. Open builds the window, ImGui and the painters in that order, and Close
 * undoes it in reverse. The renderer's pointer doubles as the open flag. Capture reads the back
 * buffer, so it belongs between Draw and Present.
 */
#include "platform/desktop/DesktopSystem.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

#include <SDL.h>
#include <imgui.h>

// Present only in sanitizer builds (weak: null elsewhere).
extern "C" __attribute__((weak)) void __lsan_disable();
extern "C" __attribute__((weak)) void __lsan_enable();

namespace desktop {

namespace {
// SDL (through D-Bus) and the OpenGL driver keep allocations for the life of the process and
// free them in ways the leak checker cannot follow; their set-up is left out of its count.
class DriverAllocations {
 public:
  DriverAllocations() {
    if (__lsan_disable) __lsan_disable();
  }
  ~DriverAllocations() {
    if (__lsan_enable) __lsan_enable();
  }
};
}  // namespace

bool DesktopSystem::Open(const std::string& title, int width, int height, bool vsync, bool fullscreen) {
  Close();
  DriverAllocations driver;
  if (!window_.Open(title, width, height, vsync, fullscreen)) {
    error_ = window_.error();
    return false;
  }
  if (!imgui_.Init(window_.window(), window_.context())) {
    error_ = "the 2-D layer cannot start on this OpenGL context";
    // The renderer is not made yet, so isOpen() stays false after this failure.
    window_.Close();
    return false;
  }
  profile_ = std::make_unique<PassProfile>();
  renderer_ = std::make_unique<SceneRenderer>();
  canvas_ = std::make_unique<CanvasPainter>();
  // Screen takes pixels, not the requested size: at 2 pixels per unit a 1280 × 720 window gives
  // 2560 × 1440.
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  engine::Screen::SetResolution(w, h);
  return true;
}

void DesktopSystem::Close() {
  DriverAllocations driver;
  canvas_.reset();  // GL objects go while their context is still current
  renderer_.reset();
  profile_.reset();
  imgui_.Shutdown();
  window_.Close();
}

void DesktopSystem::PumpEvents() {
  if (!isOpen()) return;
  // Read up front and again on a resize, so later events in the same batch go out with the new
  // sizes.
  int ww = 0, wh = 0, dw = 0, dh = 0;
  window_.WindowSize(ww, wh);
  window_.DrawableSize(dw, dh);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    imgui_.ProcessEvent(event);
    if (event.type == SDL_QUIT) engine::Application::Quit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      window_.WindowSize(ww, wh);
      window_.DrawableSize(dw, dh);
      engine::Screen::SetResolution(dw, dh);
    }
    input_.Handle(event, ww, wh, dw, dh);
  }
}

void DesktopSystem::Draw() {
  if (!isOpen() || !drawing_) return;
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  frameRate_.Tick(engine::Time::unscaledDeltaTime());
  DriverAllocations driver;
  renderer_->Draw(w, h, *profile_);
  profile_->Begin(DrawPass::Canvas);
  imgui_.BeginFrame();
  const float points = ImGui::GetIO().DisplaySize.x;
  // 2560 pixels over 1280 ImGui units gives 2; a zero width falls back to 1 instead of dividing by
  // it.
  canvas_->Paint(points > 0 ? static_cast<float>(w) / points : 1.0f);
  if (frameRateShown_) frameRate_.Draw(points);
  const ImDrawData* drawn = imgui_.EndFrame();
  // Null draw data ends the loop at once; three indices make a triangle, so 600 count as 200.
  for (int i = 0; drawn && i < drawn->CmdListsCount; ++i)
    for (const ImDrawCmd& command : drawn->CmdLists[i]->CmdBuffer) profile_->CountDraw(command.ElemCount / 3);
}

void DesktopSystem::Present() {
  if (!isOpen()) return;
  profile_->Begin(DrawPass::Present);
  window_.Swap();
  profile_->EndFrame();
}

std::vector<uint8_t> DesktopSystem::Capture(int& width, int& height) const {
  width = height = 0;
  if (!isOpen()) return {};
  window_.DrawableSize(width, height);
  return window_.ReadPixels(width, height);
}

}  // namespace desktop
