#include "app/Session.h"

#include "content/SceneRegistry.h"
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
// Game time a windowless run lasts when no limit was given.
constexpr double kDefaultWindowlessSeconds = 10.0;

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

engine::EngineConfig ConfigFrom(const Options& options) {
  engine::EngineConfig config;
  config.headless = true;
  config.seed = options.seed;
  config.dataDir = engine::Application::DefaultDataPath(options.dataDir);
  config.contentDir = FindContent(options.contentDir);
  return config;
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
  engine::Engine::Instance().Boot(ConfigFrom(options));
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

  Options run = options;
  if (!options.headless) {
    std::fprintf(stderr,
                 "sirens: this build has no desktop window yet; running headless%s\n",
                 options.frames || options.seconds ? "" : " for 10 seconds of game time (use --headless with --frames or --seconds)");
    if (!options.frames && !options.seconds) run.seconds = kDefaultWindowlessSeconds;
  }

  engine::Engine& engine = engine::Engine::Instance();
  engine.Boot(ConfigFrom(run));
  engine::Debug::Log("Session: data folder " + engine::Application::persistentDataPath().string());
  engine::SceneManager::LoadScene(scene);
  const uint64_t frames = engine.Run(run.frames, run.seconds);
  engine.Shutdown();
  engine::Debug::Log(engine::Str("Session: ended after ", frames, " frames and ", engine::Time::time(), " s of game time"));
  return 0;
}

}  // namespace sirens::app
