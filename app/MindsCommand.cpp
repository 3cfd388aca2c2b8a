#include "app/Subcommands.h"

namespace sirens::app {

void AddMindsCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  (void)cli;
  (void)options;
  (void)action;
}

}  // namespace sirens::app
