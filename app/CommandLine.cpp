/*
 * Turns the program's arguments into an Options value and then runs either a subcommand's action
 * or a session. The flags write straight into options as they are parsed, and the rules between
 * them (excludes, needs, the screenshot check) are declared on the parser, so a bad combination
 * ends the run before anything starts. The subcommands receive the same options and a shared
 * action, which decides after parsing what is run.
 */
#include "app/CommandLine.h"

#include "app/Options.h"
#include "app/Session.h"
#include "app/Subcommands.h"
#include "platform/engine/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace sirens::app {

namespace {
// A number above zero, with a message a player can read.
const CLI::Validator kPositive(
    [](std::string& text) -> std::string {
      // std::stod stops at the first character it cannot use, so "5x" reads as 5 with used at 1;
      // comparing used with the length rejects it. Text such as "abc" or a number too large
      // throws, and falls through to the message. An empty string tells CLI11 that the value is
      // valid.
      try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size() && v > 0) return {};
      } catch (const std::exception&) {
      }
      return "must be a number above 0, not '" + text + "'";
    },
    "POSITIVE");
}  // namespace

int RunCommandLine(int argc, char** argv) {
  // Must outlive parsing and the run: the parser keeps references to its fields. A field whose
  // flag is not given keeps its default.
  Options options;
  CLI::App cli{"Sirens: drive a fire truck or an ambulance through a living city.", "sirens"};
  cli.set_version_flag("--version", "sirens " + engine::Application::version());
  CLI::Option* headless = cli.add_flag("--headless", options.headless, "Run without a window, on a simulated clock");
  CLI::Option* frames = cli.add_option("--frames", options.frames, "Stop after N frames")->check(kPositive);
  CLI::Option* seconds =
      cli.add_option("--seconds", options.seconds, "Stop after S seconds of the session (the clock goes on while the game is paused)")->check(kPositive);
  // An exclusion works in both directions, whichever flag comes first. The picture is of the
  // window, which a headless run does not have.
  CLI::Option* screenshot =
      cli.add_option("--screenshot", options.screenshot, "Write the window's last frame to FILE.png")
          ->type_name("FILE.png")
          ->excludes(headless);
  cli.add_option("--fps", options.fps, "Most frames per second in a window (default: the display's rate; 0: uncapped)")
      ->check(CLI::Range(0, 1000))
      ->excludes(headless);
  cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen instead of opening a window")->excludes(headless);
  cli.add_option("--seed", options.seed, "Seed of the random generator (default 1)");
  cli.add_option("--threads", options.threads,
                 "Threads the simulation uses, the main one included (default: one per core)")
      ->check(CLI::Range(1, 256));
  cli.add_option("--data-dir", options.dataDir, "Folder of the save file and preferences");
  // Checked while parsing, so a folder that does not exist is reported as a usage error;
  // --data-dir carries no such check.
  cli.add_option("--content-dir", options.contentDir, "Folder of the game content")->check(CLI::ExistingDirectory);
  cli.add_option("--scene", options.scene, "Start scene (by name)");
  cli.add_flag("--offline", options.offline, "Play as if the device had no internet connection");
  cli.add_option("--log-level", options.logLevel, "Lowest log level shown: info, warning, error or none")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  CLI::Option* level =
      cli.add_option("--level", options.level, "With a gameplay scene: start at level N (1-60), as the menus would")
          ->check(CLI::PositiveNumber);
  cli.add_option("--vehicle", options.vehicle, "With a gameplay scene: drive vehicle K (0 = the mode's first)")
      ->check(CLI::NonNegativeNumber);
  // A level number would have no meaning in free mode, so the two cannot be combined.
  cli.add_flag("--free-mode", options.freeMode, "With a gameplay scene: free mode, no objectives and no clock")
      ->excludes(level);
  cli.add_option("--time-of-day", options.timeOfDay,
                 "With a gameplay scene: dawn, day, dusk or night instead of the level's (free mode: day)")
      ->check(CLI::IsMember({"dawn", "day", "dusk", "night"}));
  cli.add_option("--weather", options.weather,
                 "With a gameplay scene: clear, rain or fog instead of the level's (free mode: clear)")
      ->check(CLI::IsMember({"clear", "rain", "fog"}));
  CLI::Option* autopilot =
      cli.add_flag("--autopilot", options.autopilot, "With a gameplay scene: the autopilot drives the level's route");
  // The career decides for itself which level comes next, hence no --level, and it relies on the
  // autopilot for the driving.
  cli.add_flag("--career", options.career,
               "With --autopilot: both careers are played through the menus from the start scene")
      ->needs(autopilot)
      ->excludes(level);
  cli.add_option("--input", options.input, "Play the timed input script FILE into the run (see docs/input-scripts.md)")
      ->type_name("FILE");
  cli.add_option("--record", options.record, "Write the run's input to FILE as an input script")->type_name("FILE");

  // A screenshot is of the last frame, so the run needs an end.
  cli.callback([=] {
    if (screenshot->count() > 0 && frames->count() == 0 && seconds->count() == 0)
      throw CLI::ValidationError("--screenshot", "needs --frames N or --seconds S to know which frame is the last");
  });

  // Subcommands inherit this setting when they are created, so it has to be set before the Add
  // calls below. It lets --data-dir be written after a subcommand's name as well as before it.
  cli.fallthrough();  // the session's folder flags may follow a subcommand's name

  // Handed by reference to each Add call and left empty here; if it is still empty after parsing,
  // a normal session is run.
  std::function<int()> action;
  AddProgressCommand(cli, options, action);
  AddMindsCommand(cli, options, action);
  AddLevelsCommand(cli, options, action);
  AddAutoplayCommand(cli, options, action);
  AddCrowdCommand(cli, options, action);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests arrive here as well, since CLI11 throws them as parse errors; exit
    // prints the fitting text and returns 0 for them and another code for real errors. The
    // callback's ValidationError takes the same path.
    return cli.exit(e);
  }
  return action ? action() : RunSession(options);
}

}  // namespace sirens::app
