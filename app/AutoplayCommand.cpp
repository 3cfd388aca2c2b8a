// `sirens autoplay`: the autopilot plays chosen levels headless, one after another, in a throw-away
// data folder, and one line per level says how it went. The exit code is 1 when any level is not won.
#include "app/LevelStart.h"
#include "app/LevelWatch.h"
#include "app/Session.h"
#include "app/Subcommands.h"
#include "content/gameplay/GamePlayContent.h"
#include "game/Autopilot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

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

int RunAutoplay(Options options, const AutoplayRequest& request) {
  int from = 0, to = 0;
  if (!ParseRange(request.levels, from, to)) {
    std::fprintf(stderr, "sirens: --levels must be A-B or A, with 1 <= A <= B <= %d, not '%s'\n",
                 content::GamePlayContent::kLevels, request.levels.c_str());
    return 2;
  }
  std::string folder = (fs::temp_directory_path() / "sirens-autoplay-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    std::fprintf(stderr, "sirens: cannot make a throw-away data folder in %s\n", fs::temp_directory_path().c_str());
    return 1;
  }
  options.dataDir = folder;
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
  std::error_code ec;
  fs::remove_all(folder, ec);
  return code;
}
}  // namespace

void AddAutoplayCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  CLI::App* command = cli.add_subcommand(
      "autoplay", "The autopilot plays levels headless in a throw-away data folder; one line per level");
  auto request = std::make_shared<AutoplayRequest>();
  command->add_option("--mode", request->mode, "fire, ambulance or both (default both)")
      ->check(CLI::IsMember({"fire", "ambulance", "both"}));
  command->add_option("--levels", request->levels, "Levels A-B or one level A (default 1-60)");
  command->add_option("--vehicle", request->vehicle, "The vehicle driven (0 = the mode's first)")
      ->check(CLI::NonNegativeNumber);
  command->callback([&options, &action, request] {
    action = [&options, request] { return RunAutoplay(options, *request); };
  });
}

}  // namespace sirens::app
