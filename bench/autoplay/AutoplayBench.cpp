// The whole autoplay of both careers headless, wall time: one `sirens autoplay --mode both`
// process (one core), against the six level groups as six processes at once (as ctest's parallel
// jobs run the autoplay suite).
#include "bench/support/RatioMain.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Starts sirens with args, its output thrown away; the process id, or -1.
pid_t Spawn(std::vector<std::string> args) {
  args.insert(args.begin(), SIRENS_BINARY);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, SIRENS_BINARY, &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&quiet);
  return pid;
}

// Waits for every process; false when one could not start or did not win all its levels.
bool AllWon(const std::vector<pid_t>& pids) {
  bool won = true;
  for (pid_t pid : pids) {
    int status = 0;
    won = won && pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return won;
}

void BM_Autoplay(benchmark::State& state) {
  const bool split = state.range(0) == 1;
  for (auto _ : state) {
    std::vector<pid_t> pids;
    if (split) {
      for (const char* mode : {"fire", "ambulance"})
        for (const char* levels : {"1-20", "21-40", "41-60"})
          pids.push_back(Spawn({"autoplay", "--mode", mode, "--levels", levels}));
    } else {
      pids.push_back(Spawn({"autoplay", "--mode", "both"}));
    }
    if (!AllWon(pids)) {
      state.SkipWithError("a level was not won");
      break;
    }
  }
}
BENCHMARK(BM_Autoplay)->ArgName("split")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv, {{"BM_Autoplay/split:1", "BM_Autoplay/split:0"}});
}
