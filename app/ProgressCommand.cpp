#include "app/Subcommands.h"

namespace sirens::app {

void AddProgressCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  (void)cli;
  (void)options;
  (void)action;
}

}  // namespace sirens::app
