#include "bench/desktop/BenchWindow.h"

#include "platform/desktop/DesktopSystem.h"
#include "platform/engine/Engine.h"

#include <cstdlib>

namespace sirens::bench {

void RunDrawn(benchmark::State& state, const std::function<void()>& start, const std::function<void()>& frame) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  auto* window = engine::Engine::Instance().EnsureSystem<desktop::DesktopSystem>();
  if (!window->Open("Sirens benchmark", 1280, 720, false)) {
    state.SkipWithError(window->error().c_str());
    return;
  }
  start();
  for (auto _ : state) {
    window->PumpEvents();
    frame();
    window->Present();
  }
  window->Close();
}

}  // namespace sirens::bench
