#pragma once
// A game session: boot the engine, load the start scene, run frames until a limit or quit.
#include "app/Options.h"

namespace sirens::app {

/// Runs the game with these options and returns the exit code.
int RunSession(const Options& options);

/// Boots the engine headless on the options' folders, for subcommands that use game code.
void BootForTool(const Options& options);

}  // namespace sirens::app
