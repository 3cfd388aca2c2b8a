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
  double seconds = 0;     ///< stop after this much game time (0: no limit)
  uint32_t seed = 1;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::string scene;      ///< start scene; empty for the default
  std::string logLevel = "info";
  std::filesystem::path screenshot;  ///< PNG file for the last frame drawn; empty for none
  int threads = 0;        ///< worker threads, the main one included (0: one per core)
};

}  // namespace sirens::app
