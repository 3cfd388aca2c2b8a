#include "app/Session.h"

#include "content/SceneRegistry.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <cstdio>
#include <unistd.h>

namespace sirens::app {

namespace fs = std::filesystem;

namespace {
fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// The content folder: the flag, else the first "content" folder found beside or above the binary
// (an installed or a built tree), else ./content.
fs::path FindContent(const fs::path& flag) {
  if (!flag.empty()) return fs::absolute(flag);
  std::error_code ec;
  for (fs::path dir = ExecutableDir(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / "content" / "scenes", ec) || fs::is_directory(dir / "content" / "Resources", ec))
      return dir / "content";
    if (dir == dir.root_path()) break;
  }
  return fs::current_path() / "content";
}

engine::EngineConfig ConfigFrom(const Options& options, bool headless) {
  engine::EngineConfig config;
  config.headless = headless;
  config.seed = options.seed;
  config.threads = options.threads;
  config.dataDir = engine::Application::DefaultDataPath(options.dataDir);
  config.contentDir = FindContent(options.contentDir);
  return config;
}

// Loads the start scene of a booted engine.
void StartIn(const std::string& scene) {
  engine::Debug::Log("Session: data folder " + engine::Application::persistentDataPath().string());
  engine::SceneManager::LoadScene(scene);
}

// Ends a session that ran `frames` frames.
void End(uint64_t frames) {
  engine::Engine::Instance().Shutdown();
  engine::Debug::Log(engine::Str("Session: ended after ", frames, " frames and ", engine::Time::time(), " s of game time"));
}

void SetLogLevel(const std::string& level) {
  engine::LogType min = engine::LogType::Log;
  bool enabled = true;
  engine::Debug::ParseLevel(level, min, enabled);
  engine::Debug::SetConsole(enabled, min);
}
}  // namespace

void BootForTool(const Options& options) {
  SetLogLevel(options.logLevel);
  content::RegisterScenes();
  engine::Engine::Instance().Boot(ConfigFrom(options, true));
}

int RunSession(const Options& options) {
  SetLogLevel(options.logLevel);
  content::RegisterScenes();
  const std::string scene = options.scene.empty() ? content::StartSceneName() : options.scene;
  if (!engine::SceneManager::HasScene(scene)) {
    std::string names;
    for (const auto& n : engine::SceneManager::SceneNames()) names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "sirens: unknown scene '%s' (scenes: %s)\n", scene.c_str(), names.c_str());
    return 2;
  }

  engine::Engine& engine = engine::Engine::Instance();
  if (options.headless) {
    engine.Boot(ConfigFrom(options, true));
    StartIn(scene);
    const uint64_t frames = engine.Run(options.frames, options.seconds);
    End(frames);
    return 0;
  }

  // A screenshot run is automation: it goes as fast as it can draw.
  desktop::DesktopSession window;
  if (!window.Open(options.screenshot.empty())) {
    std::fprintf(stderr, "sirens: %s; use --headless to run without a window\n", window.error().c_str());
    return 1;
  }
  engine.Boot(ConfigFrom(options, false));
  StartIn(scene);
  const int code = window.Run({options.frames, options.seconds, options.screenshot});
  End(engine::Time::frameCount());
  return code;
}

}  // namespace sirens::app
