#pragma once
// Runs the sirens binary (named by SIRENS_BINARY, which ctest sets) as a user would, on a data
// folder of the test's, with its stdout and stderr apart.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace sirens::testing {

/// What a run of the binary gave.
struct SirensRun {
  int exitCode = -1;
  std::string out, err;
};

/// The whole text of a file (empty when it cannot be read).
inline std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Runs `sirens args` with its data folder in folder (stderr kept in folder/stderr).
inline SirensRun RunSirens(const std::string& args, const std::filesystem::path& folder) {
  SirensRun run;
  const char* binary = std::getenv("SIRENS_BINARY");
  if (!binary) return run;
  const std::filesystem::path err = folder / "stderr";
  const std::string command = "SIRENS_DATA_DIR='" + (folder / "data").string() + "' '" + binary + "' " + args +
                              " 2>'" + err.string() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadText(err);
  return run;
}

}  // namespace sirens::testing
