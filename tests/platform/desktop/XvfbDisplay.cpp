/*
 * Adopts the display that DISPLAY names, or else spawns an Xvfb child and learns its number over a
 * pipe. The constructor ends with either name_ or error_ set. A positive server_ marks a child of
 * our own, which the destructor terminates and then reaps, even if it never reported a display.
 */
#include "tests/platform/desktop/XvfbDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sirens::testing {

namespace {
constexpr int kStartTimeoutMs = 20000;
}

XvfbDisplay::XvfbDisplay() {
  if (const char* display = std::getenv("DISPLAY"); display && *display) {
    name_ = display;
    return;
  }
  // Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return;
  }
  // Only the read end closes on exec; the child has to inherit the write end, whose number it gets
  // as an argument.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(fds[1]);
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy closed, an Xvfb that exits early gives end of file instead of a 20-second wait.
  close(fds[1]);
  if (spawned != 0) {
    server_ = -1;
    close(fds[0]);
    error_ = std::string("cannot start Xvfb: ") + std::strerror(spawned);
    return;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, kStartTimeoutMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not report a display";
    return;
  }
  name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  int status = 0;
  waitpid(server_, &status, 0);
}

}  // namespace sirens::testing
