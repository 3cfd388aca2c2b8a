#include "platform/engine/Application.h"

#include "platform/engine/Debug.h"

#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {
struct AppState {
  fs::path persistentData = fs::current_path() / "data";
  fs::path content = fs::current_path() / "content";
  bool headless = false;
  bool quit = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

AppState& State() {
  static AppState state;
  return state;
}

// The folder as an absolute path without "." or ".." steps (as given when that cannot be worked out),
// so that log lines and messages name it unambiguously.
fs::path Absolute(const fs::path& folder) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  return ec || full.empty() ? folder : full;
}

// True for an http:// or https:// address without control characters or spaces.
bool IsWebAddress(std::string_view url) {
  auto starts = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

bool Application::runInBackground = true;

const fs::path& Application::persistentDataPath() { return State().persistentData; }
const fs::path& Application::dataPath() { return State().content; }

void Application::SetPaths(const fs::path& persistentData, const fs::path& content) {
  State().persistentData = Absolute(persistentData);
  State().content = Absolute(content);
  std::error_code ec;
  fs::create_directories(persistentData, ec);
  if (ec) Debug::LogWarning("Cannot create the data folder " + persistentData.string() + ": " + ec.message());
}

fs::path Application::DefaultDataPath(const fs::path& override) {
  if (!override.empty()) return override;
  if (const char* env = std::getenv("SIRENS_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "sirens";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/sirens";
  return fs::current_path() / "sirens-data";
}

RuntimePlatform Application::platform() { return State().headless ? RuntimePlatform::Headless : RuntimePlatform::LinuxPlayer; }
bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

void Application::Quit() { State().quit = true; }
bool Application::isQuitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }

bool Application::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Debug::LogWarning("OpenURL refused (only http and https addresses are opened): " + std::string(url));
    return false;
  }
  std::string address(url);
  if (State().headless) {
    Debug::Log("OpenURL: " + address);
    return true;
  }
  // No shell: the address is one argument of xdg-open and cannot change what runs.
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Debug::LogWarning("OpenURL: cannot start xdg-open for " + address);
    return false;
  }
  // xdg-open hands the address to the browser and exits quickly; reap it so no zombie stays.
  int status = 0;
  ::waitpid(pid, &status, 0);
  return true;
}

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { State().reachability = value; }

std::string Application::version() { return SIRENS_VERSION; }

}  // namespace engine
