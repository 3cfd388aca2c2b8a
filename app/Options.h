#pragma once
// What the command line asked for.
#include <cstdint>
#include <filesystem>
#include <string>

namespace sirens::app {

/// Options of a game session.
struct Options {
  bool headless = false;
  uint64_t frames = 0;    ///< stop after this many frames (0: no limit)
  double seconds = 0;     ///< stop after this much time on the session clock, paused or not (0: no limit)
  uint32_t seed = 1;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::string scene;      ///< start scene; empty for the default
  bool offline = false;   ///< the game sees no internet connection
  std::string logLevel = "info";
  std::filesystem::path screenshot;  ///< PNG file for the last frame drawn; empty for none
  int fps = -1;             ///< window frame-rate cap: 0 uncapped, -1 the display's rate
  bool fullscreen = false;  ///< the window fills the screen
  int level = 0;          ///< level to start a gameplay scene at (0: as the menus left it)
  int vehicle = -1;       ///< vehicle to start it with (0-based among the mode's; -1: the first)
  bool freeMode = false;  ///< start a gameplay scene in free mode
  std::string timeOfDay;  ///< time of day of the gameplay scene instead of the level's; empty: the level's
  std::string weather;    ///< weather of the gameplay scene instead of the level's; empty: the level's
  bool autopilot = false; ///< the autopilot drives the level
  bool career = false;    ///< with autopilot: the careers are played through the menus
  std::filesystem::path input;   ///< input script played into the run; empty for none
  std::filesystem::path record;  ///< where to write the run's input as a script; empty for nowhere
  int threads = 0;        ///< worker threads, the main one included (0: one per core)
};

}  // namespace sirens::app
