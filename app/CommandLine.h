#pragma once
// The `sirens` command line: the game session's flags and the maintainers' subcommands.

namespace sirens::app {

/// Parses argv, runs what it asks for and returns the process exit code.
int RunCommandLine(int argc, char** argv);

}  // namespace sirens::app
