#pragma once
// A game session: boot the engine, load the start scene, run frames until a limit or quit.
#include "app/Options.h"

namespace sirens::app {

/// Runs the game with these options and returns the exit code.
int RunSession(const Options& options);

/// Boots the engine headless on the options' folders, for subcommands that use game code; false,
/// with the fault printed, when a folder cannot be used (the subcommand then exits with code 2).
[[nodiscard]] bool BootForTool(const Options& options);

}  // namespace sirens::app
