#include "platform/desktop/DesktopSession.h"

#include "platform/audio/AudioSystem.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Screenshot.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <thread>

namespace desktop {

namespace {
// Frames a screenshot run draws at its end, the last one included: a scene's first drawn frame fills
// its buffers.
constexpr uint64_t kFramesDrawnForShot = 2;
}  // namespace

bool DesktopSession::Open(bool vsync, bool fullscreen) {
  engine::Engine& engine = engine::Engine::Instance();
  auto* system = engine.EnsureSystem<DesktopSystem>();
  if (!system->Open("Sirens", kWidth, kHeight, vsync, fullscreen)) {
    error_ = system->error();
    return false;
  }
  system_ = system;
  engine::AudioSystem::Get().StartOutput(false);
  return true;
}

int DesktopSession::DisplayRate() const {
  const int rate = system_ ? system_->DisplayRate() : 0;
  return rate > 0 ? rate : kDefaultRate;
}

int DesktopSession::Run(const DesktopRunOptions& options) {
  using Clock = std::chrono::steady_clock;
  engine::Engine& engine = engine::Engine::Instance();
  auto limitReached = [&](uint64_t frames) {
    return engine::Application::isQuitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames) ||
           (options.maxSeconds > 0 && engine::Time::realtimeAsDouble() >= options.maxSeconds - 1e-9);
  };

  // A screenshot run that steps by the frame interval draws only its last frames: the ones before
  // change nothing the picture shows, and drawing is most of what a software-drawn frame costs.
  // A picture leaves out the frame rate, which is the window's and not the game's.
  const double interval = engine.config().frameInterval;
  const bool shotOnly = options.fixedStep && !options.screenshot.empty();
  auto drawn = [&](uint64_t frames) {
    return !shotOnly || (options.maxFrames > 0 && frames + kFramesDrawnForShot >= options.maxFrames) ||
           (options.maxSeconds > 0 &&
            engine::Time::realtimeAsDouble() + interval * kFramesDrawnForShot >= options.maxSeconds - 1e-9);
  };
  if (system_) system_->ShowFrameRate(options.screenshot.empty());

  std::vector<uint8_t> shot;
  int shotWidth = 0, shotHeight = 0;
  uint64_t frames = 0;
  const Clock::time_point started = Clock::now();
  Clock::time_point previous = started;
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(options.fps > 0 ? 1.0 / options.fps : 0.0));
  Clock::time_point deadline = started;
  while (system_ && system_->isOpen() && !limitReached(frames)) {
    if (options.fixedStep && options.keepToClock)  // no faster than the frame interval
      std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(interval * static_cast<double>(frames))));
    system_->PumpEvents();
    if (options.beforeFrame) options.beforeFrame();
    const Clock::time_point now = Clock::now();
    // The first frame gets one nominal frame of time, so that it moves like the ones after it.
    const double delta = frames == 0 || options.fixedStep ? interval
                                                          : std::chrono::duration<double>(now - previous).count();
    previous = now;
    system_->SetDrawing(drawn(frames));
    engine.Frame(delta);
    if (options.afterFrame) options.afterFrame();
    ++frames;
    if (!options.screenshot.empty() && limitReached(frames)) shot = system_->Capture(shotWidth, shotHeight);
    system_->Present();
    if (options.fps > 0) {
      // Wait for the frame's slot; after a frame that overran by a whole period, start the count anew.
      deadline += period;
      const Clock::time_point after = Clock::now();
      if (after > deadline + period) deadline = after;
      std::this_thread::sleep_until(deadline);
    }
  }
  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  engine::Debug::Log(engine::Str("Desktop: ", frames, " frames in ", wall, " s (",
                                 wall > 0 ? static_cast<double>(frames) / wall : 0.0, " frames per second)"));

  int code = 0;
  if (!options.screenshot.empty()) {
    std::string error;
    if (Screenshot::WritePng(options.screenshot, shotWidth, shotHeight, shot, error)) {
      engine::Debug::Log(engine::Str("Desktop: screenshot ", options.screenshot.string(), " (", shotWidth, "x",
                                     shotHeight, ")"));
    } else {
      engine::Debug::LogError("Desktop: cannot write the screenshot " + options.screenshot.string() + ": " + error);
      code = 1;
    }
  }
  engine::AudioSystem::Get().StopOutput();
  if (system_) system_->Close();
  return code;
}

}  // namespace desktop
