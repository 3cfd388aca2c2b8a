#pragma once
// Runs the sirens binary (path in SIRENS_BINARY) as a child process with a chosen environment.
#include <filesystem>
#include <string>
#include <vector>

namespace sirens::testing {

/// What a run of the binary left behind.
struct SirensRun {
  int exitCode = -1;
  std::string output;  ///< stdout and stderr together

  /// Runs sirens with args; env entries "NAME=value" are set and "NAME" alone is removed; in cwd
  /// when one is given.
  static SirensRun Start(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                         const std::filesystem::path& cwd = {});
};

}  // namespace sirens::testing
