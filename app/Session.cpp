/*
 * Runs a game session from the parsed options, or boots the engine without a window for the
 * subcommands. RunSession first refuses bad scene names, flag combinations and input scripts, then
 * checks the folders, opens the window, boots the engine, checks the tables and the level choice,
 * and loads the scene. Either the headless loop or the window then drives the frames, with the
 * same hooks around each. Last come the level summary, the shutdown and the saved recording. Exit
 * code 2 stands for refused settings or content, 1 for a failed window, career or recording.
 */
#include "app/Session.h"

#include "app/CareerPlayer.h"
#include "app/FolderCheck.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/LevelStart.h"
#include "app/LevelWatch.h"
#include "content/SceneRegistry.h"
#include "content/gameplay/GamePlayContent.h"
#include "content/gameplay/LevelSky.h"
#include "game/Autopilot.h"
#include "platform/audio/AudioSystem.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace sirens::app {

namespace fs = std::filesystem;

namespace {
// The link in /proc gives the folder of the running binary whatever the working directory is; if
// it cannot be read, the working directory stands in.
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
  // For a binary at /opt/game/bin/sirens this tries /opt/game/bin/content, /opt/game/content,
  // /opt/content and /content. The root is its own parent, so without the break below the walk
  // would never end.
  for (fs::path dir = ExecutableDir(); !dir.empty(); dir = dir.parent_path()) {
    // The folder has to hold scenes or Resources, so an unrelated folder named content is passed
    // over.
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

}  // namespace

void StartIn(const std::string& scene, const Options& options) {
  engine::Debug::Log("Session: data folder " + engine::Application::persistentDataPath().string());
  if (options.offline) engine::Debug::Log("Session: no internet connection (--offline)");
  engine::Application::SetInternetReachability(options.offline ? engine::NetworkReachability::NotReachable
                                                               : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::SceneManager::LoadScene(scene);
}

namespace {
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

int Refuse(const std::string& why) {
  std::fprintf(stderr, "sirens: %s\n", why.c_str());
  return 2;
}

// What runs around every frame: the input script before it, the recorder and the level watch after.
class FrameHooks {
 public:
  // The hooks own none of these objects, which must outlive the run; a null pointer leaves that
  // part out.
  FrameHooks(InputScript* script, InputRecorder* recorder, LevelWatch* watch, CareerPlayer* career)
      : script_(script), recorder_(recorder), watch_(watch), career_(career) {}

  void Before() {
    // Kept for After: the clock may have moved on by then, and the recorder has to stamp the
    // frame's input with the same time the script is fed by.
    start_ = engine::Time::realtimeAsDouble();
    if (script_) script_->FeedDue(start_, engine::Engine::Instance().config().frameInterval);
  }
  void After() {
    if (recorder_) recorder_->Capture(start_);
    if (watch_) watch_->Observe();
    if (career_) {
      career_->AfterFrame();
      // This only asks for the end: the headless loop sees the request at its next test, after
      // this frame has been counted.
      if (career_->finished()) engine::Application::Quit();
    }
  }

 private:
  InputScript* script_;
  InputRecorder* recorder_;
  LevelWatch* watch_;
  CareerPlayer* career_;
  double start_ = 0;
};

uint64_t RunHeadless(const Options& options, FrameHooks& hooks) {
  uint64_t frames = 0;
  while (!engine::Application::isQuitRequested()) {
    // Both limits are tested before a frame, so --frames 3 runs three frames and no more.
    if (options.frames > 0 && frames >= options.frames) break;
    // The margin absorbs rounding: a clock that adds up to 1.9999999999 meets --seconds 2 instead
    // of running one frame extra.
    if (options.seconds > 0 && engine::Time::realtimeAsDouble() >= options.seconds - 1e-9) break;
    hooks.Before();
    engine::Engine::Instance().Frame();
    hooks.After();
    ++frames;
  }
  return frames;
}

// The level a gameplay scene starts at, from the flags (level 1 when none is named).
std::optional<LevelChoice> ChoiceFrom(const Options& options, int mode, std::string& error) {
  LevelChoice choice;
  choice.mode = mode;
  // The unset values are 0 for the level and -1 for the vehicle, so with neither flag the choice
  // is level 1 with vehicle 0.
  choice.level = options.level > 0 ? options.level : 1;
  choice.vehicle = std::max(options.vehicle, 0);
  choice.freeMode = options.freeMode;
  if (!CheckLevelChoice(choice, error)) return std::nullopt;
  return choice;
}
}  // namespace

// Boots without a window whatever options.headless says. On false the engine has not been booted,
// so the caller has to return before it touches the content.
bool BootForTool(const Options& options) {
  SetLogLevel(options.logLevel);
  content::RegisterScenes();
  const engine::EngineConfig config = ConfigFrom(options, true);
  if (!CheckFolders(config)) return false;
  engine::Engine::Instance().Boot(config);
  return true;
}

int RunSession(const Options& options) {
  SetLogLevel(options.logLevel);
  content::RegisterScenes();
  const std::string scene = options.scene.empty() ? content::StartSceneName() : options.scene;
  if (!engine::SceneManager::HasScene(scene)) {
    std::string names;
    for (const auto& n : engine::SceneManager::SceneNames()) names += (names.empty() ? "" : ", ") + n;
    return Refuse("unknown scene '" + scene + "' (scenes: " + names + ")");
  }
  // A mode of 0 or 1 marks a gameplay scene and -1 any other; the flag checks, the level choice,
  // the watch and the summary below depend on it.
  const int mode = GamePlayMode(scene);
  if (options.career && mode >= 0) return Refuse("--career starts at the start scene, not at --scene " + scene);
  // Outside a gameplay scene --autopilot passes only together with --career, which reaches its
  // levels through the menus.
  if (mode < 0 && (options.level > 0 || options.vehicle >= 0 || options.freeMode || (options.autopilot && !options.career)))
    return Refuse("--level, --vehicle, --free-mode and --autopilot start a level: use them with --scene GamePlay_Fire "
                  "or --scene GamePlay_Ambulance");
  if (mode < 0 && !options.career && (!options.timeOfDay.empty() || !options.weather.empty()))
    return Refuse("--time-of-day and --weather set a level's sky: use them with --scene GamePlay_Fire or "
                  "--scene GamePlay_Ambulance (or --autopilot --career)");
  content::LevelSky::chosenTime = content::LevelSky::TimeNamed(options.timeOfDay);
  content::LevelSky::chosenWeather = content::LevelSky::WeatherNamed(options.weather);
  InputScript script;
  std::string error;
  // The script is parsed before the window opens and the engine boots, so a bad line ends the run
  // early with its message.
  if (!options.input.empty() && !InputScript::Load(options.input, script, error)) return Refuse(error);

  const engine::EngineConfig config = ConfigFrom(options, options.headless);
  if (!CheckFolders(config)) return 2;

  engine::Engine& engine = engine::Engine::Instance();
  // The window keeps to the display's rate unless told otherwise; a screenshot run is automation,
  // which goes as fast as it can draw.
  const bool displayRate = options.fps < 0 && options.screenshot.empty();
  desktop::DesktopSession window;
  if (!options.headless && !window.Open(displayRate, options.fullscreen)) {
    std::fprintf(stderr, "sirens: %s; use --headless to run without a window\n", window.error().c_str());
    return 1;
  }
  engine.Boot(config);
  if (options.headless) engine::AudioSystem::Get().StartOutput(true);

  // The gameplay tables are checked at every start: a bad table is refused before anything runs.
  const auto& faults = content::GamePlayContent::Shipped().faults;
  if (!faults.empty()) {
    for (const std::string& fault : faults) std::fprintf(stderr, "sirens: %s\n", fault.c_str());
    return Refuse("the gameplay tables have faults (above); fix them and start again");
  }
  // The ranges come from the content tables, so this check has to wait for Boot. Apply has to come
  // before StartIn, so that the choice is in place when the scene loads.
  if (mode >= 0) {
    const std::optional<LevelChoice> choice = ChoiceFrom(options, mode, error);
    if (!choice) return Refuse(error);
    choice->Apply();
    Autopilot::engaged = options.autopilot;
  }

  InputRecorder recorder;
  LevelWatch watch;
  CareerPlayer career({0, 1}, 0);
  if (options.career) {
    Autopilot::engaged = true;
    CareerPlayer::PrintHeader();
  }
  // The watch runs only in a gameplay scene. A career has none, since the two were refused
  // together above.
  FrameHooks hooks(options.input.empty() ? nullptr : &script, options.record.empty() ? nullptr : &recorder,
                   mode >= 0 ? &watch : nullptr, options.career ? &career : nullptr);
  StartIn(scene, options);
  int code = 0;
  uint64_t frames = 0;
  if (options.headless) {
    frames = RunHeadless(options, hooks);
  } else {
    desktop::DesktopRunOptions run;
    run.maxFrames = options.frames;
    run.maxSeconds = options.seconds;
    run.screenshot = options.screenshot;
    // With neither --fps nor a screenshot this is the display's rate; --fps 30 gives 30; a
    // screenshot run without --fps turns -1 into 0, which is uncapped.
    run.fps = displayRate ? window.DisplayRate() : std::max(options.fps, 0);
    // A recorded run steps as a headless one does, at the game's pace; a screenshot run steps the
    // same way as fast as it draws, so its last frame is the same moment on any machine.
    run.fixedStep = !options.record.empty() || !options.screenshot.empty();
    run.keepToClock = !options.record.empty();
    run.beforeFrame = [&hooks] { hooks.Before(); };
    run.afterFrame = [&hooks] { hooks.After(); };
    code = window.Run(run);
    // The window's loop returns an exit code rather than a count, so the frames are read from the
    // engine's time, before End shuts the engine down.
    frames = engine::Time::frameCount();
  }
  // The summary reads the live level controller and its vehicle, so it has to come before End.
  if (mode >= 0) engine::Debug::Log(watch.Summary());
  // A career that met a fault fails the run even when the window's loop ended well.
  if (options.career && !career.fault().empty()) code = 1;
  End(frames);
  // Saving comes after the shutdown and works from what the recorder captured frame by frame. A
  // failure returns 1 whatever code holds, so a lost recording does not pass for success.
  if (!options.record.empty() && !recorder.Save(options.record, error)) {
    std::fprintf(stderr, "sirens: the input could not be recorded to %s: %s\n", options.record.c_str(), error.c_str());
    return 1;
  }
  return code;
}

}  // namespace sirens::app
