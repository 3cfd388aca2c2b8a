/*
 * Runs a program as a child process, waits for it to end and hands back its exit code and combined
 * output. The parent's environment is merged with the caller's changes, then passed with the
 * arguments to posix_spawn. Output travels through a temporary file, so a child that prints a lot
 * cannot stall on a full pipe while the parent waits.
 */
#include "tests/support/SirensRun.h"

#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace sirens::testing {

SirensRun SirensRun::Start(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           const std::filesystem::path& cwd) {
  SirensRun run;
  const char* binary = std::getenv("SIRENS_BINARY");
  if (!binary) {
    run.output = "SIRENS_BINARY is not set";
    return run;
  }
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    vars[entry.substr(0, entry.find('='))] = entry;
  }
  vars.erase("SIRENS_DATA_DIR");  // the tests choose the data folder with --data-dir
  for (const std::string& entry : env) {
    const size_t eq = entry.find('=');
    // With "A=1" inherited, "A=2" replaces it, "A=" leaves it set but empty, and "A" drops it.
    if (eq == std::string::npos) vars.erase(entry);
    else vars[entry.substr(0, eq)] = entry;
  }
  std::vector<char*> envp;
  // These pointers refer to strings inside vars, which must stay unchanged until the spawn.
  for (auto& [name, entry] : vars) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStore{binary};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  TempDir logDir;
  const std::string log = (logDir.path() / "output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: stderr then shares stdout's file offset, so neither overwrites the
  // other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, binary, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    run.output = std::string("cannot start ") + binary + ": " + std::strerror(spawned);
    return run;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Exit status 3 gives 3; death by a signal gives -1, as does a failed start.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

}  // namespace sirens::testing
