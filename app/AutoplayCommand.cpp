// `sirens autoplay`: the autopilot plays chosen levels headless, one after another, in the data
// folder --data-dir names or else a throw-away one, and one line per level says how it went. The
// exit code is 1 when any level is not won. With --career the careers are played through the menus
// instead (CareerPlayer), and the exit code is 1 also when a figure differs from the career
// ledger's or a screen cannot be left.
#include "app/CareerPlayer.h"
#include "app/LevelStart.h"
#include "app/LevelWatch.h"
#include "app/Session.h"
#include "app/Subcommands.h"
#include "content/gameplay/GamePlayContent.h"
#include "game/Autopilot.h"
#include "content/SceneRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace sirens::app {

namespace fs = std::filesystem;

namespace {
// Seconds past its clock's allowance (or, without a clock, from its start) after which a level
// still undecided counts as stuck.
constexpr double kGraceSeconds = 20, kUnclockedLimit = 240;

struct AutoplayRequest {
  std::string mode = "both";
  std::string levels = "1-60";
  int vehicle = 0;
  bool career = false;
  int stopAfter = 0;
};

// "A-B" or "A", within 1 to the table's size.
bool ParseRange(const std::string& text, int& from, int& to) {
  const size_t dash = text.find('-');
  try {
    size_t used = 0;
    from = std::stoi(text.substr(0, dash), &used);
    if (used != (dash == std::string::npos ? text.size() : dash)) return false;
    to = from;
    if (dash != std::string::npos) {
      const std::string rest = text.substr(dash + 1);
      to = std::stoi(rest, &used);
      if (used != rest.size()) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return from >= 1 && to >= from && to <= content::GamePlayContent::kLevels;
}

// The data folder of a run: the one --data-dir names, kept, or else a throw-away one made in the
// temporary folder and removed with everything in it when the run ends.
class DataFolder {
 public:
  explicit DataFolder(Options& options) {
    if (!options.dataDir.empty()) return;
    std::string made = (fs::temp_directory_path() / "sirens-autoplay-XXXXXX").string();
    if (!::mkdtemp(made.data())) {
      std::fprintf(stderr, "sirens: cannot make a throw-away data folder in %s\n", fs::temp_directory_path().c_str());
      failed_ = true;
      return;
    }
    throwAway_ = made;
    options.dataDir = throwAway_;
  }
  ~DataFolder() {
    std::error_code ec;
    if (!throwAway_.empty()) fs::remove_all(throwAway_, ec);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  /// False when no throw-away folder could be made.
  bool ready() const { return !failed_; }

 private:
  fs::path throwAway_;
  bool failed_ = false;
};

const char* ModeName(int mode) { return mode == 0 ? "fire" : "ambulance"; }

// Plays one level to its outcome; true when it is won.
bool Play(int mode, int level, int vehicle) {
  LevelChoice choice{mode, level, vehicle, false};
  choice.Apply();
  Autopilot::engaged = true;
  engine::SceneManager::LoadScene(std::string(SceneName(choice.Scene())));
  const content::LevelDefinition& def = content::GamePlayContent::Shipped().Levels(mode).levels[static_cast<size_t>(level - 1)];
  const double limit = def.timeBased ? def.allowance() + kGraceSeconds : kUnclockedLimit;
  // The limit counts on the session's clock, which goes on if the game freezes or never starts.
  LevelWatch watch;
  engine::Engine& engine = engine::Engine::Instance();
  const double end = engine::Time::realtimeAsDouble() + limit;
  do {
    engine.Frame();
    watch.Observe();
  } while (watch.outcome() == LevelWatch::Outcome::Playing && engine::Time::realtimeAsDouble() < end);
  const bool stuck = watch.outcome() == LevelWatch::Outcome::Playing;
  char allowance[16] = "-";
  if (def.timeBased) std::snprintf(allowance, sizeof(allowance), "%d", def.allowance());
  std::printf("%-9s %5d  %-7s %8.1f  %9s  %5d\n", ModeName(mode), level, stuck ? "stuck" : LevelWatch::Name(watch.outcome()),
              watch.secondsUsed(), allowance, watch.coinsPaid());
  std::fflush(stdout);
  return watch.outcome() == LevelWatch::Outcome::Won;
}

std::vector<int> ModesOf(const std::string& mode) {
  if (mode == "both") return {0, 1};
  return {mode == ModeName(0) ? 0 : 1};
}

// The careers through the menus, from the start scene, in the data folder the options name or a
// throw-away one.
int RunCareer(Options options, const AutoplayRequest& request) {
  const DataFolder folder(options);
  if (!folder.ready()) return 1;
  if (!BootForTool(options)) return 2;
  int code = 0;
  const content::GamePlayContent& content = content::GamePlayContent::Shipped();
  for (const std::string& fault : content.faults) std::fprintf(stderr, "sirens: %s\n", fault.c_str());
  if (!content.faults.empty()) {
    code = 2;
  } else {
    CareerPlayer player(ModesOf(request.mode), request.stopAfter);
    Autopilot::engaged = true;
    CareerPlayer::PrintHeader();
    StartIn(content::StartSceneName(), options);
    engine::Engine& engine = engine::Engine::Instance();
    while (!player.finished() && !engine::Application::isQuitRequested()) {
      engine.Frame();
      player.AfterFrame();
    }
    if (!player.fault().empty() || !player.finished()) code = 1;
  }
  engine::Engine::Instance().Shutdown();
  return code;
}

int RunAutoplay(Options options, const AutoplayRequest& request) {
  if (request.career) return RunCareer(std::move(options), request);
  int from = 0, to = 0;
  if (!ParseRange(request.levels, from, to)) {
    std::fprintf(stderr, "sirens: --levels must be A-B or A, with 1 <= A <= B <= %d, not '%s'\n",
                 content::GamePlayContent::kLevels, request.levels.c_str());
    return 2;
  }
  const DataFolder folder(options);
  if (!folder.ready()) return 1;
  if (!BootForTool(options)) return 2;
  int code = 0;
  const content::GamePlayContent& content = content::GamePlayContent::Shipped();
  if (!content.faults.empty()) {
    for (const std::string& fault : content.faults) std::fprintf(stderr, "sirens: %s\n", fault.c_str());
    code = 2;
  }
  for (int mode = 0; mode < 2 && code != 2; ++mode) {
    if (request.mode != "both" && request.mode != ModeName(mode)) continue;
    std::string error;
    if (!CheckLevelChoice({mode, from, request.vehicle, false}, error)) {
      std::fprintf(stderr, "sirens: %s\n", error.c_str());
      code = 2;
      break;
    }
    std::printf("%-9s %5s  %-7s %8s  %9s  %5s\n", "mode", "level", "outcome", "used(s)", "allowed(s)", "coins");
    for (int level = from; level <= to; ++level)
      if (!Play(mode, level, request.vehicle)) code = 1;
  }
  engine::Engine::Instance().Shutdown();
  return code;
}
}  // namespace

void AddAutoplayCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  CLI::App* command = cli.add_subcommand(
      "autoplay", "The autopilot plays levels headless, in --data-dir or a throw-away data folder; one line per level");
  auto request = std::make_shared<AutoplayRequest>();
  command->add_option("--mode", request->mode, "fire, ambulance or both (default both)")
      ->check(CLI::IsMember({"fire", "ambulance", "both"}));
  command->add_option("--levels", request->levels, "Levels A-B or one level A (default 1-60)");
  command->add_option("--vehicle", request->vehicle, "The vehicle driven (0 = the mode's first)")
      ->check(CLI::NonNegativeNumber);
  CLI::Option* career = command->add_flag(
      "--career", request->career,
      "Play whole careers through the menus from the start scene, buying better vehicles; --data-dir keeps the "
      "progress there and a later run goes on from it");
  command->add_option("--stop-after", request->stopAfter, "With --career: end after winning N levels")
      ->check(CLI::PositiveNumber)
      ->needs(career);
  command->get_option("--levels")->excludes(career);
  command->get_option("--vehicle")->excludes(career);
  command->callback([&options, &action, request] {
    action = [&options, request] { return RunAutoplay(options, *request); };
  });
}

}  // namespace sirens::app
