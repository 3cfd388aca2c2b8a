#pragma once
// The maintainers' subcommands of `sirens`. Each adds itself to the command line and, when it is
// the one chosen, sets `action` to the function that runs it and returns the exit code.
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <functional>

namespace sirens::app {

/// `sirens progress`: the saved progress and preference keys.
void AddProgressCommand(CLI::App& cli, Options& options, std::function<int()>& action);
/// `sirens minds`: the citizens' Markov template and genomes.
void AddMindsCommand(CLI::App& cli, Options& options, std::function<int()>& action);
/// `sirens levels`: the level tables.
void AddLevelsCommand(CLI::App& cli, Options& options, std::function<int()>& action);
/// `sirens autoplay`: the autopilot plays levels headless and reports each outcome.
void AddAutoplayCommand(CLI::App& cli, Options& options, std::function<int()>& action);
/// `sirens crowd`: a population run headless, with its timeline.
void AddCrowdCommand(CLI::App& cli, Options& options, std::function<int()>& action);

}  // namespace sirens::app
